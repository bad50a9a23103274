// Tab 11 "Tones" of the Q6 and Q7 windows: for each capcode and each of the tone
// calls A to D, the alert priority and the message type. One class serves both
// families; the Q6 page also puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

#include <cstdint>

class clsTabbedTonesPage : public clsTabbedPage, public TonesPageOperations {
public:
    static constexpr int capcodeColumns = 6;
    static constexpr int toneFunctions = 4;

    explicit clsTabbedTonesPage(const PageContext& context);

    // Enables the eight lists of one capcode's column.
    void tonesUpdateEnable(int16_t idx, bool enable) override;

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    static int16_t identityMap(int16_t value);
    static int16_t messageTypeToListIndex(int16_t code);
    static int16_t listIndexToMessageType(int16_t index);

    // The lists of function f (0 = A .. 3 = D), column i.
    tk::ComboBox& priorityList(int function, int column);
    tk::ComboBox& decodingList(int function, int column);

    tk::Frame frameTonesPriority;  // Frame15 in Q7
    tk::Label lblTonesPriorityA;
    tk::Label lblTonesPriorityB;
    tk::Label lblTonesPriorityC;
    tk::Label lblTonesPriorityD;
    tk::ControlArray<tk::Label> lblTonesPriorityCapcode;  // "[1]" to "[6]"
    tk::ControlArray<tk::ComboBox> cbToneAPriority;
    tk::ControlArray<tk::ComboBox> cbToneBPriority;
    tk::ControlArray<tk::ComboBox> cbToneCPriority;
    tk::ControlArray<tk::ComboBox> cbToneDPriority;

    tk::Frame frameTonesDecoding;  // frToneDecoding in Q7
    tk::Label lblTonesDecodingA;
    tk::Label lblTonesDecodingB;
    tk::Label lblTonesDecodingC;
    tk::Label lblTonesDecodingD;
    tk::ControlArray<tk::Label> lblTonesDecodingCapcode;
    tk::ControlArray<tk::ComboBox> cbToneADecoding;
    tk::ControlArray<tk::ComboBox> cbToneBDecoding;
    tk::ControlArray<tk::ComboBox> cbToneCDecoding;
    tk::ControlArray<tk::ComboBox> cbToneDDecoding;

private:
    void setCaptions();
    static void fillAlertTypeCombo(tk::ComboBox& list);
    static void fillMessageTypeCombo(tk::ComboBox& list);

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6TonesPage = clsTabbedTonesPage;
using clsQ7TonesPage = clsTabbedTonesPage;
