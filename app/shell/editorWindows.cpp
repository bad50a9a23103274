/*
 * Keeps one factory slot per EditorWindowKind, indexed by the enum's value, and a single
 * scan-restart hook tagged with the owner that installed it. createEditorWindow calls the
 * registered factory and falls back to a PlaceholderEditor when the slot is empty or the factory
 * returns null, so a caller always gets a window. setProgrammerScanRestart replaces the hook
 * whole, and clearProgrammerScanRestart clears it only for the installing owner. A window that
 * goes after another has taken over therefore leaves the newer hook in place.
 */
#include "editorWindows.h"

#include <array>
#include <utility>

int16_t selectedPagerTypeIndex = -1;

namespace {

// Must equal the number of EditorWindowKind enumerators; at() on the table throws
// std::out_of_range for a kind cast from a larger value.
constexpr std::size_t editorWindowCount = 5;

std::array<EditorWindowFactory, editorWindowCount>& factories()
{
    // Built on the first call, so it exists even when a registration runs during static
    // initialization.
    static std::array<EditorWindowFactory, editorWindowCount> table;
    return table;
}

struct ScanRestart {
    // Only compared by clearProgrammerScanRestart, never dereferenced.
    const void* owner = nullptr;
    std::function<void()> restart;
};

ScanRestart& scanRestart()
{
    static ScanRestart current;
    return current;
}

std::size_t indexOf(EditorWindowKind kind)
{
    return static_cast<std::size_t>(kind);
}

// Stands in for an editor that is not part of the build; towards the start-up
// window it behaves like one (restarts the scan when it unloads).
class PlaceholderEditor : public tk::Form {
public:
    PlaceholderEditor(EditorWindowKind kind, QWidget* parent)
        : tk::Form(QString::fromLatin1(editorWindowName(kind)), parent)
    {
        setWindowFlag(Qt::Window);
        setClientSize(4800, 1500);
        lblMessage.setBounds(240, 240, 4320, 495);
        lblMessage.setWordWrap(true);
        lblMessage.setCaption(QStringLiteral("This editor is not available in this build."));
        btnOK.setBounds(1800, 840, 1200, 375);
        btnOK.setCaption(QStringLiteral("OK"));
        btnOK.onClick = [this] { unload(); };
        setDefaultButton(&btnOK);
        setCancelButton(&btnOK);
    }

    tk::Label lblMessage{this, QStringLiteral("lblMessage")};
    tk::Button btnOK{this, QStringLiteral("btnOK")};

protected:
    void Form_Unload(bool&) override { restartProgrammerScan(); }
};

} // namespace

std::optional<EditorWindowKind> editorWindowForPagerType(int pagerType)
{
    // Any code outside 0 to 5 gives nullopt.
    switch (pagerType) {
    case 0:
    case 1:
        return EditorWindowKind::frmPagerQ3;
    case 2:
        return EditorWindowKind::frmPager5360;
    case 3:
        return EditorWindowKind::frmPagerQ4;
    case 4:
        return EditorWindowKind::frmQ3R;
    case 5:
        return EditorWindowKind::frmPagerQ7;
    default:
        return std::nullopt;
    }
}

const char* editorWindowName(EditorWindowKind kind)
{
    switch (kind) {
    case EditorWindowKind::frmPagerQ3:
        return "frmPagerQ3";
    case EditorWindowKind::frmPager5360:
        return "frmPager5360";
    case EditorWindowKind::frmPagerQ4:
        return "frmPagerQ4";
    case EditorWindowKind::frmQ3R:
        return "frmQ3R";
    case EditorWindowKind::frmPagerQ7:
        return "frmPagerQ7";
    }
    return "";
}

void registerEditorWindow(EditorWindowKind kind, EditorWindowFactory factory)
{
    // Replaces any earlier factory; an empty function makes the kind unregistered again.
    factories().at(indexOf(kind)) = std::move(factory);
}

bool isEditorWindowRegistered(EditorWindowKind kind)
{
    return static_cast<bool>(factories().at(indexOf(kind)));
}

void clearEditorWindows()
{
    for (auto& factory : factories())
        factory = nullptr;
}

std::unique_ptr<tk::Form> createEditorWindow(EditorWindowKind kind, QWidget* parent)
{
    const auto& factory = factories().at(indexOf(kind));
    if (factory) {
        // A factory that returns null also falls through to the placeholder.
        if (auto window = factory(parent))
            return window;
    }
    return std::make_unique<PlaceholderEditor>(kind, parent);
}

void restartProgrammerScan()
{
    // A copy: the restart may replace itself while it runs.
    const auto restart = scanRestart().restart;
    if (restart)
        restart();
}

void setProgrammerScanRestart(const void* owner, std::function<void()> restart)
{
    scanRestart() = {owner, std::move(restart)};
}

void clearProgrammerScanRestart(const void* owner)
{
    // A call from another owner leaves the current hook untouched.
    if (scanRestart().owner == owner)
        scanRestart() = {};
}
