// The editor window of each pager type, and what the start-up window shares
// with the editors.
//
// Each editor registers a factory at start-up; a type whose editor has not
// registered opens a placeholder window instead.
#pragma once

#include "toolkit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Position in the start-up window's pager-type list chosen by "Configure"
// (not the type code; -1 for no selection). Stored before the editor window
// is created, so the editor can read it while it loads.
extern int16_t selectedPagerTypeIndex;

enum class EditorWindowKind { frmPagerQ3, frmPager5360, frmPagerQ4, frmQ3R, frmPagerQ7 };

// Types 0 and 1 open frmPagerQ3, 2 frmPager5360, 3 frmPagerQ4, 4 frmQ3R, 5 frmPagerQ7.
std::optional<EditorWindowKind> editorWindowForPagerType(int pagerType);
const char* editorWindowName(EditorWindowKind kind);

// Creates the window (not yet loaded). The start-up window then sets its
// caption, which loads it (Form_Load), shows it with showModal() and destroys
// it when that returns.
using EditorWindowFactory = std::function<std::unique_ptr<tk::Form>(QWidget* parent)>;

void registerEditorWindow(EditorWindowKind kind, EditorWindowFactory factory);
bool isEditorWindowRegistered(EditorWindowKind kind);
// Drops every registration (tests).
void clearEditorWindows();
std::unique_ptr<tk::Form> createEditorWindow(EditorWindowKind kind, QWidget* parent);

// Editors call this when their window unloads: the start-up window enumerates
// the programmers again and restarts its identification cycle.
void restartProgrammerScan();
// The start-up window installs its restart here, and removes it when it goes
// (only while it is still the one installed).
void setProgrammerScanRestart(const void* owner, std::function<void()> restart);
void clearProgrammerScanRestart(const void* owner);
