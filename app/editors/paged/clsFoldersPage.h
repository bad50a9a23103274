// Tab 6 "Folders" of the Q6 and Q7 windows: the pager's twelve message folders,
// each with its enable flag, 4-character name and alert. One class serves both
// families; the Q6 page also puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedFoldersPage : public clsTabbedPage {
public:
    static constexpr int folderCount = 12;

    explicit clsTabbedFoldersPage(const PageContext& context);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // The report's name of an alert code; update shows codes above 2 as "Normal".
    static QString folderAlertText(int code);

    // Folders 1 to 6 in Frame11(1), 7 to 12 in Frame10; the column heads of the Q7
    // window carry numbered names.
    tk::Frame Frame11;
    tk::Label lblFoldersNumberA;
    tk::Label lblFoldersEnableA;
    tk::Label lblFoldersNameA;
    tk::Label lblFoldersAlertA;
    tk::Frame Frame10;
    tk::Label lblFoldersNumberB;
    tk::Label lblFoldersEnableB;
    tk::Label lblFoldersNameB;
    tk::Label lblFoldersAlertB;
    tk::ControlArray<tk::Label> lblFolderNum;
    tk::ControlArray<tk::CheckBox> cbFolderStatusCheck;
    tk::ControlArray<tk::TextBox> cbFolderNameText;
    tk::ControlArray<tk::ComboBox> cbFolderAlertCombo;

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6FoldersPage = clsTabbedFoldersPage;
using clsQ7FoldersPage = clsTabbedFoldersPage;
