/*
 * Drives the start-up window through a ProgrammerLink and an injected clock. loadDevices
 * enumerates up to maxProgrammers paths. Timer1 then steps a state machine one action per tick
 * over each path: open, wait until connected, identify, wait for completion, read the identity,
 * close. Each outcome writes, inserts or removes that path's lstUSB entry, and entryPaths_ is kept
 * index for index beside the list, with entry 0 always the offline entry. endCycle drops entries
 * of paths no longer found and arms scanTimer, which starts the next enumeration once the cycle is
 * idle.
 */
#include "frmSelectUSB.h"

#include "Dllinclude.h"
#include "Language.h"
#include "VersionInfo.h"
#include "editorWindows.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// Forwards each call unchanged to the dllinclude function of the same name.
class LibraryLink : public ProgrammerLink {
public:
    int16_t getFirstPagerProgrammer(ProgrammerPathRecord& path) override
    {
        return dllinclude::getFirstPagerProgrammer(path);
    }
    int16_t getNextPagerProgrammer(ProgrammerPathRecord& path) override
    {
        return dllinclude::getNextPagerProgrammer(path);
    }
    int16_t openPagerProgrammer(const ProgrammerPathRecord& path) override
    {
        return dllinclude::openPagerProgrammer(path);
    }
    int16_t closePagerProgrammer() override { return dllinclude::closePagerProgrammer(); }
    int16_t isPagerProgrammerConnected() override { return dllinclude::isPagerProgrammerConnected(); }
    int16_t IdentifyPagerProgrammer() override { return dllinclude::IdentifyPagerProgrammer(); }
    int16_t isIdentifyPagerProgrammerComplete() override
    {
        return dllinclude::isIdentifyPagerProgrammerComplete();
    }
    int16_t getPagerProgrammerIdentity() override { return dllinclude::getPagerProgrammerIdentity(); }
};

QString row(int32_t n)
{
    return getLanguageText(n);
}

// Stored in identificationState_ as a plain int; stateIdle means no cycle is running, and every
// other value keeps Timer1 re-armed after each tick.
enum IdentificationState {
    stateIdle = 0,
    stateStart = 1,
    stateOpen = 2,
    stateWaitConnected = 3,
    stateIdentify = 4,
    stateWaitIdentify = 5,
    stateReadIdentity = 6,
    stateClose = 7,
    stateNext = 8
};

// Pause between steps of a running cycle.
constexpr int cycleTickMs = 10;
constexpr int stoppedTickMs = 1000;
// Delay from the end of one cycle to the next enumeration.
constexpr int rescanMs = 200;

} // namespace

std::shared_ptr<ProgrammerLink> libraryProgrammerLink()
{
    // One instance, created on the first call, shared by every window that does not inject its own
    // link.
    static const auto link = std::make_shared<LibraryLink>();
    return link;
}

frmSelectUSB::frmSelectUSB(Dependencies dependencies, QWidget* parent)
    : tk::Form(QStringLiteral("frmSelectUSB"), parent)
    , lstUSB(this, QStringLiteral("lstUSB"))
    , cbPagers(this, QStringLiteral("cbPagers"))
    , cbSelectLanguage(this, QStringLiteral("cbSelectLanguage"))
    , Command1(this, QStringLiteral("Command1"))
    , lblStep1(this, QStringLiteral("lblStep1"))
    , lblStep2(this, QStringLiteral("lblStep2"))
    , lblStep3(this, QStringLiteral("lblStep3"))
    , lblLangSelect(this, QStringLiteral("lblLangSelect"))
    , lblVersion(this, QStringLiteral("lblVersion"))
    , Timer1(*this, QStringLiteral("Timer1"), 50, false)
    , scanTimer(*this, QStringLiteral("scanTimer"), 500, false)
    , link_(dependencies.link ? std::move(dependencies.link) : libraryProgrammerLink())
    , clock_(dependencies.clock ? std::move(dependencies.clock)
                                : MonotonicClock([] { return std::chrono::steady_clock::now(); }))
{
    setWindowTitle(QStringLiteral("Kestrix Programmer"));
    setClientSize(5745, 4395);
    setBackColor(QColor(86, 105, 120));
    // The window was laid out for an 8-point font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    lstUSB.setBounds(2700, 480, 2580, 1425);
    cbPagers.setBounds(2700, 2640, 2580, 315);
    cbSelectLanguage.setBounds(120, 3720, 1935, 315);
    cbSelectLanguage.addItem(QStringLiteral("English"));
    cbSelectLanguage.addItem(QStringLiteral("Spanish"));
    cbSelectLanguage.addItem(QStringLiteral("German"));
    Command1.setBounds(2700, 3600, 2580, 555);
    Command1.setCaption(QStringLiteral("&Configure"));
    lblStep1.setBounds(2600, 150, 3085, 255);
    lblStep2.setBounds(2600, 2370, 3085, 255);
    lblStep3.setBounds(2600, 3280, 3085, 255);
    lblLangSelect.setBounds(120, 3480, 1935, 255);
    lblLangSelect.setCaption(QStringLiteral("Select Language"));
    lblVersion.move(120, 4080);
    lblVersion.setAutoSize(true);
    lblVersion.setForeColor(QColor(0, 0, 128));

    QWidget::setTabOrder(cbPagers.widget(), lstUSB.widget());
    QWidget::setTabOrder(lstUSB.widget(), Command1.widget());
    QWidget::setTabOrder(Command1.widget(), cbSelectLanguage.widget());

    cbSelectLanguage.onClick = [this] { cbSelectLanguage_Click(); };
    lstUSB.onClick = [this] { lstUSB_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    scanTimer.onTimer = [this] { scanTimer_Timer(); };

    // Editors reach loadDevices through this hook when they unload; the lambda captures this, so
    // the destructor must clear it.
    setProgrammerScanRestart(this, [this] { loadDevices(); });
}

frmSelectUSB::~frmSelectUSB()
{
    clearProgrammerScanRestart(this);
}

std::optional<ProgrammerPathRecord> frmSelectUSB::entryPath(int k) const
{
    // Index 0 holds an empty path, so the offline entry also gives nullopt.
    if (k < 0 || static_cast<std::size_t>(k) >= entryPaths_.size())
        return std::nullopt;
    return entryPaths_[static_cast<std::size_t>(k)];
}

void frmSelectUSB::Form_Load()
{
    // Texts must be loaded first: setting the language index runs cbSelectLanguage_Click, which
    // reads them through applyLanguage.
    loadLanguageTexts();
    loadModelNames(false);
    cbSelectLanguage.setListIndex(languageEnglish);  // runs cbSelectLanguage_Click
    lblVersion.setCaption(getVersionText());
    loadPagerTypeNames();
    fillPagerTypeCombo();
    programmerCount_ = 0;
    currentDevice_ = 0;
    identificationState_ = stateIdle;
    // Leaves only the offline entry, selected, before the first scan fills the list.
    resetProgrammerList();
    centreOnScreen();
    // Last, so the first cycle starts on a fully built list and combo.
    loadDevices();
}

void frmSelectUSB::Form_QueryUnload(bool&, tk::UnloadMode)
{
    // Both timers stop before the close, so no later tick opens a programmer again.
    stopIdentification();
    scanTimer.setEnabled(false);
    link_->closePagerProgrammer();
}

void frmSelectUSB::cbSelectLanguage_Click()
{
    if (cbSelectLanguage.listIndex() < 0)
        return;
    const QString text = cbSelectLanguage.text();
    // Any text other than the three names keeps the list position; "German" maps to languageGerman
    // wherever it sits in the list.
    int32_t language = cbSelectLanguage.listIndex();
    if (text == QLatin1String("English"))
        language = languageEnglish;
    else if (text == QLatin1String("Spanish"))
        language = languageSpanish;
    else if (text == QLatin1String("German"))
        language = languageGerman;
    setLanguage(language);
    applyLanguage();
}

void frmSelectUSB::applyLanguage()
{
    setCaption(row(1) + QLatin1Char(' ') + row(0));
    lblStep1.setCaption(row(2));
    lblStep2.setCaption(row(5));
    lblStep3.setCaption(row(12));
    Command1.setCaption(row(13));
    loadPagerTypeNames();
    fillPagerTypeCombo();
    // Identified entries are dropped. They come back with captions in the new language as the
    // running or next cycle finds them again.
    resetProgrammerList();
}

void frmSelectUSB::loadPagerTypeNames()
{
    // The array index is the pager type code, not the text row: type 2 takes row 10 and type 4 row
    // 8.
    pagerTypeNames_ = {row(6), row(7), row(10), row(9), row(8), row(11)};
}

void frmSelectUSB::fillPagerTypeCombo()
{
    cbPagers.clear();
    for (int t = 0; t < static_cast<int>(pagerTypeNames_.size()); ++t) {
        if (isPagerTypeOffered(t)) {
            cbPagers.addItem(pagerTypeNames_[static_cast<std::size_t>(t)]);
            // Item data holds the type code, so a combo position differs from the code whenever a
            // lower type is not offered.
            cbPagers.setItemData(cbPagers.newIndex(), t);
        }
    }
    if (cbPagers.listCount() > 0)
        cbPagers.setListIndex(0);
}

void frmSelectUSB::resetProgrammerList()
{
    lstUSB.clear();
    entryPaths_.clear();
    lstUSB.addItem(row(3));
    // Item data -1 and an empty path mark the offline entry; entryPaths_ stays index-aligned with
    // lstUSB from here on.
    lstUSB.setItemData(lstUSB.newIndex(), -1);
    entryPaths_.emplace_back();
    lstUSB.setListIndex(0);
}

void frmSelectUSB::lstUSB_Click()
{
    const int k = lstUSB.listIndex();
    // Entry 0 is the offline entry and leaves the chosen pager type as it is.
    if (k >= 1)
        selectPagerTypeOf(k);
}

void frmSelectUSB::selectPagerTypeOf(int k)
{
    const int t = lstUSB.itemData(k);
    // An identity without a pager type name, or a type the combo does not hold, leaves the combo
    // unchanged.
    if (t < 0 || t > 5)
        return;
    for (int j = 0; j < cbPagers.listCount(); ++j) {
        if (cbPagers.itemData(j) == t) {
            cbPagers.setListIndex(j);
            return;
        }
    }
}

void frmSelectUSB::loadDevices()
{
    // An open programmer cannot be found; an editor that has just closed
    // leaves the user's programmer open.
    link_->closePagerProgrammer();
    programmerCount_ = 0;
    // Stops at the first call that finds nothing, or after maxProgrammers paths. The list is not
    // touched here; endCycle prunes it.
    for (int i = 0; i < maxProgrammers; ++i) {
        ProgrammerPathRecord path;
        // Blank-filled before each call because samePath compares every byte of the record, so
        // bytes the call leaves alone match between enumerations.
        std::memset(path.path, ' ', sizeof path.path);
        const int16_t found =
            i == 0 ? link_->getFirstPagerProgrammer(path) : link_->getNextPagerProgrammer(path);
        if (found == 0)
            break;
        programmerPaths_[static_cast<std::size_t>(programmerCount_)] = path;
        ++programmerCount_;
    }
    startIdentification();
}

void frmSelectUSB::startIdentification()
{
    identificationState_ = stateStart;
    Timer1.setInterval(cycleTickMs);
    // Runs the first step at once instead of one tick later.
    Timer1_Timer();
}

void frmSelectUSB::stopIdentification()
{
    identificationState_ = stateIdle;
    Timer1.setInterval(stoppedTickMs);
    Timer1.setEnabled(false);
}

bool frmSelectUSB::openProgrammer(const ProgrammerPathRecord& path)
{
    return link_->openPagerProgrammer(path) != 0;
}

bool frmSelectUSB::isProgrammerConnected()
{
    return link_->isPagerProgrammerConnected() != 0;
}

bool frmSelectUSB::isTimedOut(std::chrono::steady_clock::time_point since) const
{
    // At exactly identifyTimeout (11 s) the wait already counts as timed out.
    return clock_() - since >= identifyTimeout;
}

bool frmSelectUSB::identifyProgrammer()
{
    return link_->IdentifyPagerProgrammer() != 0;
}

QString frmSelectUSB::getProgrammerCaption(int pagerType) const
{
    // Outside 0 to 5 the caption is empty; type 3 gives pagerTypeNames_[3], a space and row 0.
    if (pagerType < 0 || pagerType > 5)
        return {};
    return pagerTypeNames_[static_cast<std::size_t>(pagerType)] + QLatin1Char(' ') + row(0);
}

void frmSelectUSB::removeProgrammerEntry(int k)
{
    lstUSB.removeItem(k);
    // Both containers shrink together, so entry k keeps its path.
    entryPaths_.erase(entryPaths_.begin() + k);
}

namespace {

bool samePath(const ProgrammerPathRecord& a, const ProgrammerPathRecord& b)
{
    // Compares the whole path buffer byte by byte, padding included.
    return std::memcmp(a.path, b.path, sizeof a.path) == 0;
}

} // namespace

int frmSelectUSB::entryOf(const ProgrammerPathRecord& path) const
{
    // Starts at 1 to skip the offline entry; the first match wins.
    for (std::size_t k = 1; k < entryPaths_.size(); ++k) {
        if (entryPaths_[k] && samePath(*entryPaths_[k], path))
            return static_cast<int>(k);
    }
    return -1;
}

void frmSelectUSB::removeCurrentProgrammerEntry()
{
    const int k = entryOf(programmerPaths_[static_cast<std::size_t>(currentDevice_)]);
    // A path without an entry leaves the list as it is.
    if (k >= 1)
        removeProgrammerEntry(k);
}

void frmSelectUSB::writeProgrammerEntry(int identity)
{
    const QString caption = getProgrammerCaption(identity);
    const auto& path = programmerPaths_[static_cast<std::size_t>(currentDevice_)];
    if (const int k = entryOf(path); k >= 1) {
        const bool changed = lstUSB.itemData(k) != identity;
        lstUSB.setList(k, caption);
        lstUSB.setItemData(k, identity);
        // Another programmer behind the selected path: its type follows.
        if (changed && k == lstUSB.listIndex())
            selectPagerTypeOf(k);
        return;
    }
    // Inserts after the last entry of any earlier device. Example: devices 0 and 2 sit at entries
    // 1 and 2, and device 1 has none. For device 1, at becomes max(1, 1 + 1) = 2, so its entry
    // goes to 2 and device 2's moves to 3, which keeps enumeration order.
    int at = 1;
    for (int d = 0; d < currentDevice_; ++d)
        at = std::max(at, entryOf(programmerPaths_[static_cast<std::size_t>(d)]) + 1);
    lstUSB.addItem(caption, at);
    lstUSB.setItemData(at, identity);
    entryPaths_.insert(entryPaths_.begin() + at, path);
}

void frmSelectUSB::endCycle()
{
    // Entries of paths this enumeration did not find.
    const auto found = std::span(programmerPaths_).first(static_cast<std::size_t>(programmerCount_));
    // Walks backwards so a removal does not shift entries still to be checked; entry 0 is never
    // removed.
    for (int k = lstUSB.listCount() - 1; k >= 1; --k) {
        const auto& path = entryPaths_[static_cast<std::size_t>(k)];
        if (!path || std::none_of(found.begin(), found.end(),
                                  [&](const ProgrammerPathRecord& p) { return samePath(p, *path); }))
            removeProgrammerEntry(k);
    }
    currentDevice_ = 0;
    // The next enumeration waits for scanTimer, rescanMs after the cycle ends.
    scanTimer.setEnabled(true);
    scanTimer.setInterval(rescanMs);
    identificationState_ = stateIdle;
}

void frmSelectUSB::Timer1_Timer()
{
    // Disabled first so no tick arrives while this step runs. It is re-armed at the end only while
    // a cycle is running, and a wait state that sees no change polls again on the next tick.
    Timer1.setEnabled(false);
    switch (identificationState_) {
    case stateStart:
        currentDevice_ = 0;
        // When no programmers are found the cycle ends at once, and endCycle then removes every
        // identified entry.
        if (programmerCount_ == 0)
            endCycle();
        else
            identificationState_ = stateOpen;
        break;
    case stateOpen:
        if (openProgrammer(programmerPaths_[static_cast<std::size_t>(currentDevice_)])) {
            openTime_ = clock_();
            identificationState_ = stateWaitConnected;
        } else {
            // A path that will not open has nothing to close, so it goes straight to the next
            // device.
            removeCurrentProgrammerEntry();
            identificationState_ = stateNext;
        }
        break;
    case stateWaitConnected:
        if (isProgrammerConnected()) {
            identificationState_ = stateIdentify;
        } else if (isTimedOut(openTime_)) {
            removeCurrentProgrammerEntry();
            identificationState_ = stateClose;
        }
        break;
    case stateIdentify:
        if (identifyProgrammer()) {
            identifyTime_ = clock_();
            identificationState_ = stateWaitIdentify;
        } else {
            removeCurrentProgrammerEntry();
            identificationState_ = stateClose;
        }
        break;
    case stateWaitIdentify:
        if (link_->isIdentifyPagerProgrammerComplete() != 0) {
            identificationState_ = stateReadIdentity;
        } else if (link_->isPagerProgrammerConnected() == 0 || isTimedOut(identifyTime_)) {
            removeCurrentProgrammerEntry();
            identificationState_ = stateClose;
        }
        break;
    case stateReadIdentity:
        programmerIdentity_ = link_->getPagerProgrammerIdentity();
        // An entry left from an earlier cycle would name a programmer that now
        // serves a type this language does not offer.
        if (isPagerTypeOffered(programmerIdentity_))
            writeProgrammerEntry(programmerIdentity_);
        else
            removeCurrentProgrammerEntry();
        identificationState_ = stateClose;
        break;
    case stateClose:
        link_->closePagerProgrammer();
        identificationState_ = stateNext;
        break;
    case stateNext:
        ++currentDevice_;
        // After the last device the cycle ends: with 3 programmers, currentDevice_ reaching 3
        // calls endCycle.
        if (currentDevice_ < programmerCount_)
            identificationState_ = stateOpen;
        else
            endCycle();
        break;
    default:
        break;
    }
    if (identificationState_ != stateIdle)
        Timer1.setEnabled(true);
}

void frmSelectUSB::scanTimer_Timer()
{
    scanTimer.setEnabled(false);
    // Rescans only when no cycle runs; otherwise it tries again after another scanTimer interval.
    if (identificationState_ == stateIdle && !Timer1.enabled())
        loadDevices();
    else
        scanTimer.setEnabled(true);
}

void frmSelectUSB::Command1_Click()
{
    // Halts the cycle and the rescan first, because the cycle may hold a programmer open that must
    // be closed before the chosen one is opened.
    stopIdentification();
    scanTimer.setEnabled(false);
    link_->closePagerProgrammer();

    const int k = lstUSB.listIndex();
    // Each early return scans again; loadDevices closes what was opened here.
    if (k < 0) {
        loadDevices();
        return;
    }
    // Entry 0 is the offline entry; every other entry opens its own path.
    const auto path = k > 0 ? entryPath(k) : std::nullopt;
    const bool opened = path.has_value();
    if (opened && !openProgrammer(*path)) {
        link_->closePagerProgrammer();
        tk::msgBox(QStringLiteral("Could not open USB device"));
        loadDevices();
        return;
    }

    const int j = cbPagers.listIndex();
    // Stored before the early return, so -1 is left behind when nothing is chosen.
    selectedPagerTypeIndex = static_cast<int16_t>(j);
    if (j < 0) {
        loadDevices();
        return;
    }

    const int t = cbPagers.itemData(j);
    bool editorShown = false;
    if (const auto kind = editorWindowForPagerType(t)) {
        // The window is destroyed when it leaves this block, after showModal returns.
        auto window = createEditorWindow(*kind, this);
        window->setCaption(getProgrammerCaption(t));
        window->showModal();
        editorShown = true;
    }
    // Closes the programmer opened for the editor; the offline entry opened none.
    link_->closePagerProgrammer();
    // An editor restarts the scan when it unloads; without one, restart it here.
    if (!editorShown)
        loadDevices();
}
