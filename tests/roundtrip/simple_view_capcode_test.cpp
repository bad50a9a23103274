// A capcode that a data file brings into an enabled row of the simple view is checked before
// Write and Save as the window's full view checks it: the full view's message, the focus in the
// row's box, the pager left as it was and no file written.
#include "roundtrip_support.h"

#include "Dllinclude.h"
#include "qstring_print.h"
#include "simpleCapcodeControl.h"

#include <QFile>

#include <cstring>

using namespace roundtrip;

namespace {

// What the window's full view says of an enabled capcode out of range.
QString capcodeRangeMessage(pagerfile::Family family)
{
    return family == pagerfile::Family::Q3 ? QStringLiteral("CapCode value MUST lie within the range 8 through 2097151")
                                           : QStringLiteral("CapCode value must be between 8 and 2097151");
}

constexpr int row = 1;

// The default record with the row enabled and holding `capcode`.
std::vector<std::byte> recordWithCapcode(pagerfile::Family family, std::int32_t capcode)
{
    const bool q3 = family == pagerfile::Family::Q3;
    const std::string n = std::to_string(row);
    std::vector<std::byte> r = defaultRecord(family);
    std::memcpy(r.data() + fieldNamed(family, q3 ? "capcode" + n : "capcodes[" + n + "].capcode").offset, &capcode, 4);
    r[fieldNamed(family, q3 ? "capcodeDisabled" + n : "capcodes[" + n + "].enabled").offset] = q3 ? std::byte{0} : std::byte{1};
    return r;
}

class SimpleViewCapcodeCheck : public RoundTripTest {
protected:
    void load(EditorWindow& w, const std::vector<std::byte>& record)
    {
        const QString in = file("capcode.dat");
        writeFile(in, fileOf(w.family(), record));
        tk::testing::FileDialogs dialog;
        dialog.choose(in);
        w.frame().btnLoad_Click();
    }
    // Save to a new file; whether the window wrote it and asked for its name.
    bool save(EditorWindow& w, bool& asked)
    {
        const QString out = file("saved.dat");
        QFile::remove(out);
        tk::testing::FileDialogs dialog;
        dialog.choose(out);
        w.frame().btnSave_Click();
        asked = !dialog.requests().empty();
        return QFile::exists(out);
    }
};

}  // namespace

TEST_P(SimpleViewCapcodeCheck, LoadedCapcodeOutOfRangeIsRefusedBeforeWriteAndSave)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    SimPager pager(editor);
    ASSERT_TRUE(pager.ready());
    const Image before = encodeRecord(family, defaultRecord(family));
    pager.setMemory(before);

    for (const std::int32_t capcode : {3000000, -5, 0, 5}) {
        SCOPED_TRACE("capcode " + std::to_string(capcode));
        EditorWindow w(editor);
        ASSERT_FALSE(w.fullView());
        ASSERT_TRUE(tk::testing::showAndActivate(w.frame()));
        simpleCapcodeControl& control = *w.capcodeControl();
        load(w, recordWithCapcode(family, capcode));
        ASSERT_TRUE(control.chkEnCapcode[row].ticked());
        ASSERT_EQ(control.txtCapcode[row].text(), QString::number(capcode));
        ASSERT_FALSE(control.txtCapcode[row].hasFocus());

        boxes.clear();
        bool asked = false;
        EXPECT_FALSE(save(w, asked));
        EXPECT_FALSE(asked);
        EXPECT_EQ(boxes.prompts(), QStringList{capcodeRangeMessage(family)});
        EXPECT_TRUE(tk::testing::waitUntil([&] { return control.txtCapcode[row].hasFocus(); }));

        boxes.clear();
        ASSERT_TRUE(tickUntil(w.frame(), [&] { return w.frame().btnWrite.enabled(); }));
        w.frame().btnWrite_Click();
        EXPECT_EQ(boxes.prompts(), QStringList{capcodeRangeMessage(family)});
        EXPECT_TRUE(control.txtCapcode[row].hasFocus());
        EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
        EXPECT_EQ(dllinclude::isReadEEPROM(), 0);
        EXPECT_EQ(hex(pager.memory()), hex(before));
    }

    // A loaded capcode within the range goes through both.
    EditorWindow w(editor);
    boxes.clear();
    load(w, recordWithCapcode(family, 2097151));
    bool asked = false;
    EXPECT_TRUE(save(w, asked));
    std::string why;
    ASSERT_TRUE(writePager(w.frame(), boxes, why)) << why;
    EXPECT_TRUE(boxes.prompts().isEmpty()) << boxes.prompts().join('|').toStdString();
    const std::vector<std::byte> written = decodeImage(family, pager.memory());
    const Field& capcode = fieldNamed(family, family == pagerfile::Family::Q3 ? "capcode1" : "capcodes[1].capcode");
    EXPECT_EQ(showValue(capcode, written), "2097151");
}

INSTANTIATE_TEST_SUITE_P(EditorsWithASimpleView, SimpleViewCapcodeCheck, ::testing::ValuesIn(editorsWithSimpleView),
                         editorParamName);
