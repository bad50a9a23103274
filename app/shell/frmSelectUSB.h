// The start-up window: lists and identifies the connected programmers while
// it waits, lets the user choose the language, a programmer (or none) and a
// pager type, and opens that type's editor window modally with the chosen
// programmer open. Closing it ends the application.
#pragma once

#include "toolkit.h"

#include <kestrix/kestrix.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The library calls the start-up window makes. The default goes to the
// library's exports; tests put a recording fake in its place.
class ProgrammerLink {
public:
    virtual ~ProgrammerLink() = default;
    virtual int16_t getFirstPagerProgrammer(ProgrammerPathRecord& path) = 0;
    virtual int16_t getNextPagerProgrammer(ProgrammerPathRecord& path) = 0;
    virtual int16_t openPagerProgrammer(const ProgrammerPathRecord& path) = 0;
    virtual int16_t closePagerProgrammer() = 0;
    virtual int16_t isPagerProgrammerConnected() = 0;
    virtual int16_t IdentifyPagerProgrammer() = 0;
    virtual int16_t isIdentifyPagerProgrammerComplete() = 0;
    virtual int16_t getPagerProgrammerIdentity() = 0;
};

std::shared_ptr<ProgrammerLink> libraryProgrammerLink();

class frmSelectUSB : public tk::Form {
public:
    using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

    struct Dependencies {
        std::shared_ptr<ProgrammerLink> link;  // empty: the library
        MonotonicClock clock;                  // empty: std::chrono::steady_clock
    };

    static constexpr int maxProgrammers = 16;
    // How long the cycle waits for a programmer to report connected, and
    // for its identify to complete.
    static constexpr std::chrono::seconds identifyTimeout{11};

    explicit frmSelectUSB(Dependencies dependencies = {}, QWidget* parent = nullptr);
    ~frmSelectUSB() override;

    // Closes the programmer, enumerates the programmers and starts an
    // identification cycle. Editor windows reach it through
    // restartProgrammerScan() when they unload.
    void loadDevices();

    int identificationState() const { return identificationState_; }
    int programmerCount() const { return programmerCount_; }
    int currentDevice() const { return currentDevice_; }
    // The device path bound to list entry k (none for the offline entry).
    std::optional<ProgrammerPathRecord> entryPath(int k) const;

    tk::ListBox lstUSB;
    tk::ComboBox cbPagers;
    tk::ComboBox cbSelectLanguage;
    tk::Button Command1;
    tk::Label lblStep1;
    tk::Label lblStep2;
    tk::Label lblStep3;
    tk::Label lblLangSelect;
    tk::Label lblVersion;
    tk::Timer Timer1;
    tk::Timer scanTimer;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, tk::UnloadMode mode) override;

private:
    void cbSelectLanguage_Click();
    void lstUSB_Click();
    void Command1_Click();
    void Timer1_Timer();
    void scanTimer_Timer();

    void applyLanguage();
    void loadPagerTypeNames();
    void fillPagerTypeCombo();
    void resetProgrammerList();
    void startIdentification();
    void stopIdentification();
    bool openProgrammer(const ProgrammerPathRecord& path);
    bool isProgrammerConnected();
    bool isTimedOut(std::chrono::steady_clock::time_point since) const;
    bool identifyProgrammer();
    QString getProgrammerCaption(int pagerType) const;
    void selectPagerTypeOf(int k);
    void endCycle();
    // List entry k >= 1 bound to this path, or -1.
    int entryOf(const ProgrammerPathRecord& path) const;
    // The current path's entry: written in place, or inserted behind the
    // entries of the paths before it; or removed. Other entries keep their
    // place and the selection stays with its entry.
    void writeProgrammerEntry(int identity);
    void removeCurrentProgrammerEntry();
    void removeProgrammerEntry(int k);

    std::shared_ptr<ProgrammerLink> link_;
    MonotonicClock clock_;

    std::array<QString, 6> pagerTypeNames_;
    int16_t programmerIdentity_ = 0;
    std::array<ProgrammerPathRecord, maxProgrammers> programmerPaths_{};
    int programmerCount_ = 0;
    int currentDevice_ = 0;
    std::chrono::steady_clock::time_point openTime_{};
    std::chrono::steady_clock::time_point identifyTime_{};
    int identificationState_ = 0;
    // One element per lstUSB entry: the path the entry was identified on.
    std::vector<std::optional<ProgrammerPathRecord>> entryPaths_;
};
