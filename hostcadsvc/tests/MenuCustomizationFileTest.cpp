/*
 * Runs WriteMenuCustomizationFile on a template in a temporary folder and compares the bytes left
 * there with golden files or with the bytes that went in. The menu tree and toolbars come from the
 * process-wide document behind GetMenuDocument(), and the file name from the static
 * CAcadCustomize::strCuiFilename, so the fixture clears both around a test. A test fills the
 * document first, then puts the template in place, runs the writer and reads the file back. Other
 * tests use CMenuCustomizationWriter directly and call Prepare() before they ask for ids or ribbon
 * content.
 */
#include "hostcadsvc/AcadCustomize.h"
#include "hostcadsvc/MenuCustomizationFile.h"
#include "hostcadsvc/MenuCustomizationWriter.h"
#include "hostcadsvc/MenuDocument.h"
#include "xml/Markup.h"
#include "testkit/TempFolderTest.h"

#include <sys/stat.h>

namespace MenuCustomizationFileTests
{
namespace
{
const std::string kData = STV_HOSTCADSVC_TEST_DATA;

class MenuCustomizationFileTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the file name is made and used
        // while the temporary folder is set up.
        CTempFolderTest::SetUp();
        Clear();
        CAcadCustomize::strCuiFilename = WidePath("Stavrix7.cuix");
    }
    void TearDown() override
    {
        Clear();
        CAcadCustomize::strCuiFilename.Empty();
        CTempFolderTest::TearDown();
    }
    static void Clear()
    {
        CMenuDocument& document = GetMenuDocument();
        // Deleting a null root does nothing, so this works on an empty document too. The pointer
        // must be nulled afterwards, since Root() makes a new menu only when it finds null and
        // would otherwise hand out the deleted one.
        delete document.m_pRoot;
        document.m_pRoot = nullptr;
        gfnObrisiSve(document.m_toolbars);
    }

    static CMenuNodeSubmenu* Root()
    {
        // Makes the root on first use and returns the same one until Clear() runs. The cast holds
        // because a CMenuNodeSubmenu is what gets stored here.
        CMenuDocument& document = GetMenuDocument();
        if (!document.m_pRoot) document.m_pRoot = new CMenuNodeSubmenu(nullptr, L"ID_mnuStavrix", L"Stavrix");
        return static_cast<CMenuNodeSubmenu*>(document.m_pRoot);
    }
    static CMenuNodeItem* Item(CMenuNodeSubmenu* menu, const wchar_t* id, const wchar_t* caption)
    {
        // Macro and help text are derived from the caption: "A" gives "^C^C_A" and "Help A". The
        // node learns its parent from the constructor, but the parent learns of the node only
        // through the Add below, so both are needed.
        auto* item =
            new CMenuNodeItem(menu, id, caption, CString(L"^C^C_") + caption, CString(L"Help ") + caption);
        menu->m_children.Add(item);
        return item;
    }
    static CTool_Bar* Toolbar(const wchar_t* name, int orientation = 0)
    {
        // The toolbar goes into the document's list, where Clear() finds it. A toolbar that should
        // stay out of the document is declared locally instead.
        auto* toolbar = new CTool_Bar;
        toolbar->m_strName = name;
        toolbar->m_nOrientation = orientation;
        GetMenuDocument().m_toolbars.Add(toolbar);
        return toolbar;
    }
    static void Button(CTool_Bar* toolbar, const wchar_t* id, const wchar_t* name, const wchar_t* image = L"")
    {
        // Without an image the large image stays empty too; "RCDATA_16_A" gives "RCDATA_16_AL".
        // The macro is the same for every button, so a test can tell a macro taken from a button
        // from one taken from a menu item.
        toolbar->m_tools.Add(new CTool_Button(toolbar, name, L"^C^C_B", CString(L"Tip ") + name, image,
                                              image[0] ? CString(image) + L"L" : CString(), id));
    }
    static void Separator(CTool_Bar* toolbar) { toolbar->m_tools.Add(new CTool_Separator(toolbar)); }

    // The menu of the example: A, separator, S holding B, C; two toolbars of two buttons and a
    // separator, the first button sharing A's command.
    static void Example()
    {
        CMenuNodeSubmenu* root = Root();
        Item(root, L"ID_S7Cmd_001", L"A");
        root->m_children.Add(new CMenuNodeSeparator(root, L"ID_S4Sep_001"));
        // The ampersand in the caption has to be escaped when it is written as XML.
        auto* sub = new CMenuNodeSubmenu(root, L"ID_S4Mnu_001", L"S & T");
        root->m_children.Add(sub);
        Item(sub, L"ID_S7Cmd_002", L"B");
        Item(root, L"ID_S7Cmd_003", L"C");
        CTool_Bar* bars = Toolbar(L"Bars (Stavrix)", 4);
        Button(bars, L"ID_S7Cmd_001", L"Bar A", L"RCDATA_16_A");
        Separator(bars);
        Button(bars, L"ID_S7Cmd_004", L"Bar D");
        // The name has spaces and parentheses, which cannot go into an element id as they are.
        CTool_Bar* walls = Toolbar(L"Walls 2 (x)", 9);
        walls->m_nX = 12;
        walls->m_nY = 34;
        walls->m_nRows = 2;
        Button(walls, L"ID_S7Cmd_005", L"Wall E");
        Separator(walls);
        // Shares its command with menu item C. Three items and four buttons therefore name five
        // different commands, ID_S7Cmd_001 to ID_S7Cmd_005.
        Button(walls, L"ID_S7Cmd_003", L"Wall C");
    }

    void Template(const std::string& text) { WriteFile(Path("Stavrix7.cuix"), text); }
    std::string Written() const { return ReadFile(Path("Stavrix7.cuix")); }
    static std::string Golden(const char* name) { return ReadFile(kData + "/" + name); }
};

TEST_F(MenuCustomizationFileTest, FillsTheTemplateAsTheGoldenFileOnceOnly)
{
    Example();
    Template(Golden("Template.cuix.xml"));
    ASSERT_TRUE(WriteMenuCustomizationFile());
    // Kept as the baseline for the second run. That run answers false because there is nothing to
    // do, the same answer as a refusal gets, so the bytes have to be compared as well.
    std::string written = Written();
    EXPECT_EQ(written, Golden("Filled.cuix.xml"));

    // The product's menu is there now: nothing more is written.
    EXPECT_FALSE(WriteMenuCustomizationFile());
    EXPECT_EQ(Written(), written);
}

TEST_F(MenuCustomizationFileTest, GivesStringIdsMacrosAndNamesInTheirOrder)
{
    Example();
    CMenuCustomizationWriter writer(Root(), GetMenuDocument().m_toolbars);
    // Prepare comes before the first question, because the ids and macros asked for below are its
    // result.
    writer.Prepare();
    // The keys follow the tree depth first: the root, A, the sub-menu, B inside it, then C. The
    // PMIU numbers do not restart in the sub-menu: B has PMIU_0003 behind the sub-menu's id, and C
    // goes on with PMIU_0004.
    const wchar_t* keys[] = {L"ID_mnuStavrix",     L"ID_S7Cmd_001/Name", L"PMIU_0001",
                             L"ID_S4Mnu_001",      L"ID_S7Cmd_002/Name", L"ID_S4Mnu_001/PMIU_0003",
                             L"ID_S7Cmd_003/Name", L"PMIU_0004"};
    for (unsigned i = 0; i < 8; ++i)
    {
        CString id;
        // Numbers start at one, so keys[0] must have XLS_0001 and keys[7] XLS_0008.
        id.Format(L"XLS_%04d", i + 1);
        EXPECT_EQ(writer.StringId(keys[i]), id) << i;
    }
    // The tools are numbered through both toolbars, separators included: A, separator and D take 1
    // to 3, E, separator and C take 4 to 6. TBBU_0006 is thus the button "Wall C". TBBU_0005 is a
    // separator without a text, and the answer for it is an empty string.
    EXPECT_EQ(writer.StringId(L"ID_Walls_2__x__0/TBBU_0006"), L"XLS_0014");
    EXPECT_EQ(writer.StringId(L"ID_Walls_2__x__0/TBBU_0005"), L"");

    // A command in the menu and on a toolbar is one macro: the item's name, the button's images.
    const auto& macros = writer.Macros();
    ASSERT_EQ(macros.size(), 5u);
    EXPECT_EQ(macros[0].first, L"ID_S7Cmd_001");
    EXPECT_EQ(macros[0].second.name, L"A");
    EXPECT_EQ(macros[0].second.command, L"^C^C_A");
    EXPECT_EQ(macros[0].second.smallImage, L"RCDATA_16_A");
    // Menu commands come before those found on toolbars alone, so index 3 is the first button
    // whose command is not in the menu, and it takes its name from that button.
    EXPECT_EQ(macros[3].first, L"ID_S7Cmd_004");
    EXPECT_EQ(macros[3].second.name, L"Bar D");

    // Spaces and parentheses each become an underscore, giving "Walls_2__x_", which is set between
    // "ID_" and "_0". An empty name stays empty and gets neither.
    EXPECT_EQ(MakeElementId(L"Walls 2 (x)"), L"ID_Walls_2__x__0");
    EXPECT_EQ(MakeElementId(L""), L"");
    EXPECT_EQ(MakeToolbarAlias(L"AB"), L"AB_459");
}

// The ribbon elements of a toolbar's panel, one letter each: R row (r in the slide-out part),
// P sub-panel, s spacer, L large button, b standard button, then ")" for each closing.
std::string RibbonShape(CTool_Bar* toolbar, CMenuNodeSubmenu* root)
{
    CMarkup xml;
    EXPECT_TRUE(xml.SetDoc(L"<Ribbon>\n</Ribbon>\n"));
    // The position is moved inside the empty Ribbon element, since WriteRibbonContent writes at
    // the place where the markup stands.
    xml.FindElem();
    xml.IntoElem();
    OCArray<CTool_Bar*> toolbars;
    // The list merely borrows the toolbar, which the caller keeps on its stack.
    toolbars.Add(toolbar);
    CMenuCustomizationWriter writer(root, toolbars);
    writer.Prepare();
    writer.WriteRibbonContent(xml);
    std::wstring doc = xml.GetDoc().Str();
    size_t at = doc.find(L"<aw:RibbonPanelSource ");
    size_t end = doc.find(L"</aw:RibbonPanelSourceCollection>");
    std::string shape;
    for (size_t i = doc.find(L'<', at + 1); i < end; i = doc.find(L'<', i + 1))
    {
        // The tag is cut before its ">", so a closing tag can be compared as a whole, while
        // opening tags are compared by their beginning because attributes follow.
        std::wstring tag = doc.substr(i, doc.find(L'>', i) - i);
        if (tag == L"</aw:RibbonRow" || tag == L"</aw:RibbonRowPanel")
            shape += ')';
        else if (tag.starts_with(L"<aw:RibbonRowPanel"))
            shape += 'P';
        else if (tag.starts_with(L"<aw:RibbonRow "))
            shape += tag.find(L"SlideoutPanel=\"True\"") != std::wstring::npos ? 'r' : 'R';
        else if (tag.starts_with(L"<aw:RibbonSeparator"))
            shape += 's';
        else if (tag.starts_with(L"<RibbonCommandButton"))
            shape += tag.find(L"Size=\"Large\" ShowText=\"True\"") != std::wstring::npos ? 'L' : 'b';
    }
    return shape;
}

TEST_F(MenuCustomizationFileTest, LaysOutRibbonPanelsByTheirNumberOfButtons)
{
    // One or two buttons stand in a single row between spacers. From three on, the first is large
    // and the others fill rows of up to three beside it: 1 + 3 + 3 makes seven. The eighth opens
    // the slide-out part.
    struct
    {
        int buttons;
        const char* shape;
    } cases[] = {
        {0, ""},          {1, "Rssbss)"},         {2, "Rssbssssbss)"},
        {3, "RLPRbb)))"}, {7, "RLPRbbb)Rbbb)))"}, {8, "RLPRbbb)Rbbb)))rPrb)))"},
    };
    for (const auto& c : cases)
    {
        CTool_Bar toolbar;
        toolbar.m_strName = L"T";
        for (int i = 0; i < c.buttons; ++i)
        {
            Button(&toolbar, L"ID_S7Cmd_001", L"B");
            // The separator leaves no trace of its own: the shapes from three buttons on contain
            // no spacer.
            if (i == 0) Separator(&toolbar);
        }
        EXPECT_EQ(RibbonShape(&toolbar, Root()), c.shape) << c.buttons;
    }
}

TEST_F(MenuCustomizationFileTest, ReadsLongLinesAndAnsiBytesAndWritesUtf8)
{
    Example();
    std::string longName(300, 'x');
    std::string text = Golden("Template.cuix.xml");
    // The byte E8 followed by a space is not valid UTF-8, so it has to be read as an ANSI
    // character, U+00E8, which is C3 A8 in UTF-8.
    text.insert(text.find("  <Header>"), "  <!-- " + longName + " \xE8 -->\r\n");
    Template(text);
    ASSERT_TRUE(WriteMenuCustomizationFile());
    std::string written = Written();
    EXPECT_NE(written.find("  <!-- " + longName + " \xC3\xA8 -->\r\n  <Header>"), std::string::npos);
    EXPECT_TRUE(written.starts_with("<?xml")); // no byte-order mark
}

// The file is read by its declared encoding: the texts of the other menu groups come back byte
// for byte (as UTF-8, which the written declaration names), and a byte-order mark stays.
TEST_F(MenuCustomizationFileTest, KeepsTheTextOfOtherMenuGroupsByteForByte)
{
    Example();
    const std::string tmpl = Golden("Template.cuix.xml");
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // "ff" would become part of it.
    const std::string german = "\xC3\x96"
                               "ffnen \xE2\x80\x93 \xC5\xBD";
    const struct
    {
        const char* what;
        std::string prefix, declaration, name, written;
    } cases[] = {
        {"UTF-8", "", declaration, german, german},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF", declaration, german, german},
        {"no encoding declared", "", "<?xml version=\"1.0\"?>", german, german},
        {"another encoding declared", "", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
         "\xD6"
         "ffnen",
         "\xC3\x96"
         "ffnen"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string text = tmpl;
        text.replace(0, declaration.size(), c.declaration);
        text.replace(text.find("Name=\"ACAD\">"), 13, "Name=\"ACAD\"><!-- " + c.name + " -->");
        Template(c.prefix + text);
        ASSERT_TRUE(WriteMenuCustomizationFile());
        std::string written = Written();
        EXPECT_TRUE(written.starts_with(c.prefix + "<?xml"));
        EXPECT_NE(written.find("Name=\"ACAD\"><!-- " + c.written + " -->"), std::string::npos) << written;
        // Written as UTF-8 and declared so: the next run reads the same text.
        if (!c.declaration.ends_with("\"1.0\"?>"))
        {
            // With windows-1252 the declaration must change along with the bytes: D6 is written as
            // C3 96, which a later run could not read under the old name. The case without an
            // encoding is left out, so its new declaration is not pinned.
            EXPECT_TRUE(written.starts_with(c.prefix + declaration)) << written.substr(0, 60);
        }
        Template(written);
        EXPECT_FALSE(WriteMenuCustomizationFile()); // the product's menu is there: nothing to write
        EXPECT_TRUE(Written() == written);
    }
}

// Whatever containers the template has, a second run finds the product's elements and writes
// nothing.
TEST_F(MenuCustomizationFileTest, ASecondRunChangesNothing)
{
    Example();
    const std::string tmpl = Golden("Template.cuix.xml");
    auto without = [&](std::vector<std::string> parts)
    {
        // Each case starts from the full template. The parts must match its text exactly,
        // indentation and line ends included, because erase throws std::out_of_range when find
        // comes back with npos.
        std::string text = tmpl;
        for (const std::string& part : parts)
            text.erase(text.find(part), part.size());
        return text;
    };
    const std::string popMenuRoot = "      <PopMenuRoot>\r\n      </PopMenuRoot>\r\n";
    const std::string ribbon = "      <Ribbon>\r\n      </Ribbon>\r\n";
    const std::string toolbars = "      <ToolbarRoot/>\r\n";
    const std::string cases[] = {
        without({popMenuRoot}),
        without({popMenuRoot, ribbon}),
        without({popMenuRoot, ribbon, toolbars}),
    };
    for (const std::string& text : cases)
    {
        Template(text);
        ASSERT_TRUE(WriteMenuCustomizationFile()) << text;
        const std::string once = Written();
        // Both later runs are compared with the first result, so a file that grows a little each
        // time would show.
        for (int run = 2; run <= 3; ++run)
        {
            EXPECT_FALSE(WriteMenuCustomizationFile()) << run;
            EXPECT_EQ(Written(), once) << run;
        }
    }
}

TEST_F(MenuCustomizationFileTest, RefusesFilesItCannotFillAndLeavesThemUntouched)
{
    Example();
    std::string tmpl = Golden("Template.cuix.xml");
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = tmpl;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string cases[] = {
        "not XML at all",
        "<CustSection><MenuGroup Name=\"STAVRIX7\">",
        replaced("Name=\"stavrix7\"", "Name=\"OTHER\""),
        replaced("Stavrix7Macros", "OtherMacros"),
        [&]
        {
            // The root element is renamed in its opening and its closing tag, so the text stays
            // well formed and the element's name is the one reason to refuse it.
            std::string text = replaced("<CustSection", "<Section");
            return text.replace(text.find("</CustSection>"), 14, "</Section>");
        }(),
        // The product's menu is there already.
        replaced("<PopMenuRoot>\r\n", "<PopMenuRoot>\r\n<PopMenu UID=\"ID_mnuStavrix\"/>\r\n"),
    };
    for (const std::string& text : cases)
    {
        Template(text);
        EXPECT_FALSE(WriteMenuCustomizationFile()) << text;
        EXPECT_EQ(Written(), text);
    }

    // A file that cannot be replaced stays as it was.
    Template(tmpl);
    // The file stays read-only from here on, so the remaining checks use another name instead of
    // writing the template again.
    chmod(Path("Stavrix7.cuix").c_str(), 0444);
    EXPECT_FALSE(WriteMenuCustomizationFile());
    EXPECT_EQ(Written(), tmpl);

    CAcadCustomize::strCuiFilename = WidePath("missing.cuix");
    EXPECT_FALSE(WriteMenuCustomizationFile());
    Clear();
    EXPECT_FALSE(WriteMenuCustomizationFile());
}

TEST_F(MenuCustomizationFileTest, WritesNoRibbonWhenTheRibbonComesBeforeTheToolbars)
{
    Example();
    std::string tmpl = Golden("Template.cuix.xml");
    std::string toolbars = "      <ToolbarRoot/>\r\n";
    tmpl.erase(tmpl.find(toolbars), toolbars.size());
    // The place is looked up after the erase, because the erase shifts what follows. The toolbars
    // now stand last in the menu root, behind the ribbon.
    tmpl.insert(tmpl.find("    </MenuRoot>"), toolbars);
    Template(tmpl);
    ASSERT_TRUE(WriteMenuCustomizationFile());
    std::string written = Written();
    EXPECT_NE(written.find("<Toolbar "), std::string::npos);
    EXPECT_EQ(written.find("<RibbonContent"), std::string::npos);
}
} // namespace

} // namespace MenuCustomizationFileTests
