/*
 * Exercises the automation model of the host's menus the way a COM client would, along with two
 * system text functions. A client goes from the application to the menu groups, from a group to
 * its pop-up menus and from there to items and sub-menus, while host::automation sets up the same
 * model and reports on it from the host's side. The model is shared by the whole process, so the
 * fixture resets it around a test. Many tests keep their COM pointers in an inner block, so that
 * these are released before the outstanding references are expected to be 0.
 */
#include "host/AcadAutomation.h"
#include "os/System.h"
#include "testkit/TempFolderTest.h"

namespace AutomationTests
{
namespace
{
class AutomationTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        host::automation::Reset();
    }
    void TearDown() override
    {
        host::automation::Reset();
        CTempFolderTest::TearDown();
    }

    // Attach takes over the reference that AcadGetIDispatch(TRUE) adds; a plain assignment would
    // add another and the count would not come back to 0. The application and its dispatch are
    // released on return, leaving the caller with the groups alone.
    static CComPtr<IAcadMenuGroups> Groups()
    {
        CComPtr<IDispatch> dispatch;
        dispatch.Attach(AcadGetIDispatch(TRUE));
        CComPtr<IAcadApplication> app;
        EXPECT_EQ(dispatch->QueryInterface(IID_IAcadApplication, (void**)&app), S_OK);
        CComPtr<IAcadMenuGroups> groups;
        EXPECT_EQ(app->get_MenuGroups(&groups), S_OK);
        return groups;
    }

    static std::wstring Name(IAcadMenuGroup* group)
    {
        CComBSTR name;
        EXPECT_EQ(group->get_Name(&name), S_OK);
        // The stored length must match the length up to the first zero, so the name has a correct
        // length prefix and no zero inside.
        EXPECT_EQ(SysStringLen(name), wcslen(name));
        return (const wchar_t*)name;
    }

    // A number in a variant owns no memory, so callers can pass the result on without clearing it.
    static VARIANT Int(LONG value)
    {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = value;
        return v;
    }
};

TEST_F(AutomationTest, ApplicationAndMenuGroups)
{
    {
        CComPtr<IAcadMenuGroups> groups = Groups();
        LONG count = 0;
        EXPECT_EQ(groups->get_Count(&count), S_OK);
        // After a reset the model holds the single group ACAD.
        EXPECT_EQ(count, 1);
        CComPtr<IAcadMenuGroup> acad;
        EXPECT_EQ(groups->Item(Int(0), &acad), S_OK);
        EXPECT_EQ(Name(acad), L"ACAD");
        EXPECT_GT(host::automation::OutstandingReferences(), 0);

        // The model may change while a client holds a group.
        host::automation::SetMenuGroups({L"A", L"B"});
        EXPECT_EQ(Name(acad), L"ACAD");
        EXPECT_EQ(host::automation::MenuGroupNames(), (std::vector<std::wstring>{L"A", L"B"}));

        // A borrowed pointer that is not null, so the check below proves that a failed Item clears
        // its output. It holds no reference and must not be released.
        IAcadMenuGroup* none = acad;
        VARIANT text;
        VariantInit(&text);
        text.vt = VT_BSTR;
        text.bstrVal = SysAllocString(L"A");
        // A group with this name exists, yet asking by text is refused: groups are found by number
        // here, while pop-up menus can also be found by name.
        EXPECT_EQ(groups->Item(text, &none), E_INVALIDARG);
        EXPECT_EQ(none, nullptr);
        // Frees the string along with the variant, so the string needs no call of its own.
        VariantClear(&text);
        EXPECT_EQ(text.vt, VT_EMPTY);
        // With A and B at 0 and 1, 2 is the first place past the end.
        EXPECT_EQ(groups->Item(Int(2), &none), E_INVALIDARG);
        EXPECT_EQ(groups->Item(Int(0), nullptr), E_POINTER);
    }
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);

    // Other interfaces are refused.
    CComPtr<IDispatch> dispatch;
    dispatch.Attach(AcadGetIDispatch(TRUE));
    const IID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // Starts with a value so that the refused query is seen to set it to null.
    void* object = dispatch;
    EXPECT_EQ(dispatch->QueryInterface(other, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST_F(AutomationTest, LoadAndFaults)
{
    CComPtr<IAcadMenuGroups> groups = Groups();
    std::wstring file = os::Utf8ToWide(Path("menus/S7Stavrix.mnu"));
    IAcadMenuGroup* group = nullptr;
    CComBSTR name(file.c_str());
    // The file does not exist yet, so the load fails; the same call works once it has been
    // written.
    EXPECT_EQ(groups->Load(name, Int(1), &group), E_FAIL);
    EXPECT_EQ(group, nullptr);
    WriteFile(Path("menus/S7Stavrix.mnu"), "***MENUGROUP=STAVRIX7\n");
    EXPECT_EQ(groups->Load(name, Int(0), &group), S_OK);
    ASSERT_NE(group, nullptr);
    // The group takes its name from the file, S7Stavrix, and not from the MENUGROUP line inside
    // it.
    EXPECT_EQ(Name(group), L"S7Stavrix");
    // This pointer is a plain one, so the reference that Load gave must be returned by hand.
    group->Release();
    EXPECT_EQ(host::automation::MenuGroupNames(), (std::vector<std::wstring>{L"ACAD", L"S7Stavrix"}));
    // The failed load is recorded as well: entry 0 is that one with its argument 1, entry 1 the
    // successful one.
    ASSERT_EQ(host::automation::Loads().size(), 2u);
    EXPECT_EQ(host::automation::Loads()[0].file, file);
    EXPECT_EQ(host::automation::Loads()[0].value, 1);
    EXPECT_EQ(host::automation::Loads()[1].type, VT_I4);

    // A fault is set by interface and method name. By default the call returns the given code;
    // with true as the last argument it throws _com_error instead.
    host::automation::SetFault(L"IAcadMenuGroups::get_Count", E_ACCESSDENIED);
    host::automation::SetFault(L"IAcadMenuGroup::get_Name", E_POINTER, true);
    LONG count = -1;
    EXPECT_EQ(groups->get_Count(&count), E_ACCESSDENIED);
    // The faulted call leaves its output alone, so the -1 set before is still there.
    EXPECT_EQ(count, -1);
    CComPtr<IAcadMenuGroup> acad;
    groups->Item(Int(0), &acad);
    BSTR text = nullptr;
    try
    {
        acad->get_Name(&text);
        // Reached only if the call returns, which means that the fault did not throw.
        ADD_FAILURE();
    }
    catch (const _com_error& e)
    {
        EXPECT_EQ(e.Error(), E_POINTER);
    }
    // With FALSE no reference is added for the caller, so the pointer is not released here.
    EXPECT_EQ(AcadGetIDispatch(FALSE) != nullptr, true);
    host::automation::SetFault(L"AcadGetIDispatch", E_FAIL);
    // This function returns a pointer and no code, so its fault shows as null.
    EXPECT_EQ(AcadGetIDispatch(TRUE), nullptr);
    host::automation::ClearFaults();
    EXPECT_EQ(groups->get_Count(&count), S_OK);
    // The groups are ACAD and the one loaded above; the faults did not change the model.
    EXPECT_EQ(count, 2);
}

// Unloading a group takes it off the list and its pop-ups off the group and the menu bar; the
// client keeps a working handle, a second unload of it fails, and all references come back.
TEST_F(AutomationTest, AnUnloadedGroupLeavesTheListWithItsMenus)
{
    {
        CComPtr<IAcadMenuGroups> groups = Groups();
        // Each POP section of the file becomes one pop-up menu, in the file's order.
        WriteFile(Path("menus/S7Stavrix.mnu"), "**POP1\n**POP2\n");
        CComBSTR file(os::Utf8ToWide(Path("menus/S7Stavrix.mnu")).c_str());
        CComPtr<IAcadMenuGroup> group;
        ASSERT_EQ(groups->Load(file, Int(0), &group), S_OK);
        CComPtr<IAcadPopupMenus> menus;
        ASSERT_EQ(group->get_Menus(&menus), S_OK);
        // Not used further, but its reference takes part in the count at the end.
        CComPtr<IAcadToolbars> toolbars;
        ASSERT_EQ(group->get_Toolbars(&toolbars), S_OK);
        CComPtr<IAcadPopupMenu> second;
        ASSERT_EQ(menus->Item(Int(1), &second), S_OK);
        // Only the second pop-up goes onto the menu bar, so a bar that is empty after the unload
        // shows that it was taken off.
        ASSERT_EQ(second->InsertInMenuBar(Int(0)), S_OK);
        EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"POP2"}));
        EXPECT_EQ(host::automation::MenuGroupNames(), (std::vector<std::wstring>{L"ACAD", L"S7Stavrix"}));

        EXPECT_EQ(group->Unload(), S_OK);
        EXPECT_EQ(host::automation::MenuGroupNames(), (std::vector<std::wstring>{L"ACAD"}));
        EXPECT_TRUE(host::automation::MenuBarNames().empty());
        LONG count = -1;
        EXPECT_EQ(groups->get_Count(&count), S_OK);
        EXPECT_EQ(count, 1);
        CComPtr<IAcadMenuGroup> first;
        EXPECT_EQ(groups->Item(Int(0), &first), S_OK);
        EXPECT_EQ(Name(first), L"ACAD");
        IAcadMenuGroup* none = nullptr;
        // ACAD alone is left, at 0, so place 1 is past the end.
        EXPECT_EQ(groups->Item(Int(1), &none), E_INVALIDARG);
        IAcadPopupMenu* gone = nullptr;
        // The collection was fetched before the unload and follows the group: it is empty now, and
        // even place 0 is refused.
        EXPECT_EQ(menus->Item(Int(0), &gone), E_INVALIDARG);
        EXPECT_EQ(Name(group), L"S7Stavrix");
        EXPECT_EQ(group->Unload(), E_FAIL);
        EXPECT_EQ(host::automation::MenuGroupNames(), (std::vector<std::wstring>{L"ACAD"}));
    }
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

// A pop-up's items tell their place in it, which moves as items are put before them, and their
// menu; an item a client keeps after its menu is gone has no place and no menu.
TEST_F(AutomationTest, MenuItemsKnowTheirPlaceAndMenuUntilTheMenuGoes)
{
    {
        CComPtr<IAcadMenuGroups> groups = Groups();
        WriteFile(Path("menus/S7Stavrix.mnu"), "**POP1\n");
        CComBSTR file(os::Utf8ToWide(Path("menus/S7Stavrix.mnu")).c_str());
        CComPtr<IAcadMenuGroup> group;
        ASSERT_EQ(groups->Load(file, Int(0), &group), S_OK);
        CComPtr<IAcadPopupMenus> menus;
        ASSERT_EQ(group->get_Menus(&menus), S_OK);
        CComPtr<IAcadPopupMenu> menu;
        ASSERT_EQ(menus->Item(Int(0), &menu), S_OK);
        CComBSTR label(L"Prva"), macro(L"^C^CPRVA");
        CComPtr<IAcadPopupMenuItem> first, second, separator;
        // The first item goes to 0 and the second to 1; the separator put at 0 then moves them to
        // 1 and 2.
        ASSERT_EQ(menu->AddMenuItem(Int(0), label, macro, &first), S_OK);
        ASSERT_EQ(menu->AddMenuItem(Int(1), label, macro, &second), S_OK);
        ASSERT_EQ(menu->AddSeparator(Int(0), &separator), S_OK);
        const auto place = [](IAcadPopupMenuItem* item)
        {
            // Starts at a number that is no valid place and differs from the -1 of an orphaned
            // item, so an index that was not written would be noticed.
            LONG index = -7;
            EXPECT_EQ(item->get_Index(&index), S_OK);
            return index;
        };
        EXPECT_EQ(0, place(separator));
        EXPECT_EQ(1, place(first));
        EXPECT_EQ(2, place(second));
        for (IAcadPopupMenuItem* item :
             {(IAcadPopupMenuItem*)first, (IAcadPopupMenuItem*)second, (IAcadPopupMenuItem*)separator})
        {
            CComPtr<IAcadPopupMenu> parent;
            ASSERT_EQ(item->get_Parent(&parent), S_OK);
            // Compares the interface pointers, so the parent has to be the same object and not
            // just an equal menu.
            EXPECT_EQ((IAcadPopupMenu*)menu, (IAcadPopupMenu*)parent);
        }
        // Unloaded, the menu the client holds keeps its items; once it lets the menu go too,
        // they have neither.
        EXPECT_EQ(group->Unload(), S_OK);
        EXPECT_EQ(2, place(second));
        // The collection has to go too: the menu's end is checked once the client has let go of
        // both.
        menu.Release();
        menus.Release();
        for (IAcadPopupMenuItem* item :
             {(IAcadPopupMenuItem*)first, (IAcadPopupMenuItem*)second, (IAcadPopupMenuItem*)separator})
        {
            EXPECT_EQ(-1, place(item));
            IAcadPopupMenu* parent = menu;
            EXPECT_EQ(item->get_Parent(&parent), E_FAIL);
            EXPECT_EQ(nullptr, parent);
        }
    }
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

// The host's own menu bar set again is replaced whole: only the names set last show, and every
// reference comes back.
TEST_F(AutomationTest, TheHostsMenuBarSetAgainIsReplacedWhole)
{
    host::automation::SetMenuBar({L"A", L"B"});
    EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"A", L"B"}));
    host::automation::SetMenuBar({L"C"});
    EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"C"}));
    host::automation::SetMenuBar({});
    EXPECT_TRUE(host::automation::MenuBarNames().empty());
    host::automation::SetMenuBar({L"D"});
    EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"D"}));
    // No inner block is needed, as this test holds no COM pointers of its own.
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

// A group's pop-ups are found by their names: an item asked by name is that menu, adding a name
// the group has gives its menu again, a new name adds one, and a name it lacks is refused.
TEST_F(AutomationTest, PopupMenusAreFoundByTheirNames)
{
    CComPtr<IAcadMenuGroups> groups = Groups();
    WriteFile(Path("menus/S7Stavrix.mnu"), "**POP1\n**POP2\n");
    CComBSTR file(os::Utf8ToWide(Path("menus/S7Stavrix.mnu")).c_str());
    CComPtr<IAcadMenuGroup> group;
    ASSERT_EQ(groups->Load(file, Int(0), &group), S_OK);
    CComPtr<IAcadPopupMenus> menus;
    ASSERT_EQ(group->get_Menus(&menus), S_OK);
    // Asks for a menu by name through a text variant. The string belongs to the variant and is
    // cleared after the call, and the result is returned rather than checked, so a refusal can be
    // tested too.
    const auto named = [&](const wchar_t* name, IAcadPopupMenu** menu)
    {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(name);
        const HRESULT hr = menus->Item(v, menu);
        VariantClear(&v);
        return hr;
    };
    const auto name = [](IAcadPopupMenu* menu)
    {
        CComBSTR text;
        EXPECT_EQ(menu->get_Name(&text), S_OK);
        return std::wstring(text);
    };
    for (const wchar_t* ime : {L"POP1", L"POP2"})
    {
        CComPtr<IAcadPopupMenu> menu;
        ASSERT_EQ(named(ime, &menu), S_OK) << os::WideToUtf8(ime);
        EXPECT_EQ(ime, name(menu));
    }
    CComPtr<IAcadPopupMenu> second, again, added;
    ASSERT_EQ(named(L"POP2", &second), S_OK);
    ASSERT_EQ(menus->Add(CComBSTR(L"POP2"), &again), S_OK);
    // The same pointer comes back, so adding a known name made no second menu.
    EXPECT_EQ((IAcadPopupMenu*)second, (IAcadPopupMenu*)again);
    IAcadPopupMenu* third = nullptr;
    // Still two menus, at 0 and 1: the repeated Add did not lengthen the list.
    EXPECT_EQ(menus->Item(Int(2), &third), E_INVALIDARG);
    ASSERT_EQ(menus->Add(CComBSTR(L"POP3"), &added), S_OK);
    EXPECT_EQ(L"POP3", name(added));
    CComPtr<IAcadPopupMenu> last;
    ASSERT_EQ(menus->Item(Int(2), &last), S_OK);
    // The new menu goes to the end, at place 2.
    EXPECT_EQ((IAcadPopupMenu*)added, (IAcadPopupMenu*)last);
    IAcadPopupMenu* none = nullptr;
    EXPECT_EQ(named(L"NEMA", &none), E_INVALIDARG);
    EXPECT_EQ(nullptr, none);
}

// A sub-menu takes the place asked among the pop-up's items, carries its label, is the item's
// sub-menu there and holds items of its own; a place beyond the end is refused, adding nothing.
TEST_F(AutomationTest, SubMenusTakeTheirPlaceAmongThePopupsItems)
{
    {
        CComPtr<IAcadMenuGroups> groups = Groups();
        WriteFile(Path("menus/S7Stavrix.mnu"), "**POP1\n");
        CComBSTR file(os::Utf8ToWide(Path("menus/S7Stavrix.mnu")).c_str());
        CComPtr<IAcadMenuGroup> group;
        ASSERT_EQ(groups->Load(file, Int(0), &group), S_OK);
        CComPtr<IAcadPopupMenus> menus;
        ASSERT_EQ(group->get_Menus(&menus), S_OK);
        CComPtr<IAcadPopupMenu> menu;
        ASSERT_EQ(menus->Item(Int(0), &menu), S_OK);
        CComPtr<IAcadPopupMenuItem> item;
        ASSERT_EQ(menu->AddMenuItem(Int(0), CComBSTR(L"Stavka"), CComBSTR(L"^C^CSTAVKA"), &item), S_OK);
        CComPtr<IAcadPopupMenu> first, last;
        // Put at 0, Prvi pushes Stavka to 1. Place 2 is then the end of the list, so Poslednji is
        // appended, giving Prvi, Stavka, Poslednji.
        ASSERT_EQ(menu->AddSubMenu(Int(0), CComBSTR(L"Prvi"), &first), S_OK);
        ASSERT_EQ(menu->AddSubMenu(Int(2), CComBSTR(L"Poslednji"), &last), S_OK);
        IAcadPopupMenu* none = nullptr;
        // With three entries, 3 would still append; 4 would leave a gap and is refused.
        EXPECT_EQ(menu->AddSubMenu(Int(4), CComBSTR(L"Van"), &none), E_INVALIDARG);
        EXPECT_EQ(nullptr, none);
        CComPtr<IAcadPopupMenuItem> innerItem;
        ASSERT_EQ(first->AddMenuItem(Int(0), CComBSTR(L"Unutra"), CComBSTR(L"^C^CUNUTRA"), &innerItem), S_OK);

        // Joins the type and label of the entries into one text, so a single comparison covers
        // their order, kinds and labels.
        std::wstring entries;
        for (const host::automation::SEntry& e : host::automation::PopupEntries(Name(group), L"POP1"))
            entries += std::to_wstring(e.type) + L" " + e.label + L";";
        EXPECT_EQ(std::to_wstring(acMenuSubMenu) + L" Prvi;" + std::to_wstring(acMenuItem) + L" Stavka;" +
                      std::to_wstring(acMenuSubMenu) + L" Poslednji;",
                  entries);
        LONG count = 0;
        EXPECT_EQ(menu->get_Count(&count), S_OK);
        // The item placed inside Prvi is not counted here, only the pop-up's own three entries.
        EXPECT_EQ(3, count);
        // Place 1 is left out because it holds the plain item Stavka, which is no sub-menu.
        for (const auto& place :
             {std::make_pair(0, (IAcadPopupMenu*)first), std::make_pair(2, (IAcadPopupMenu*)last)})
        {
            CComPtr<IAcadPopupMenuItem> at;
            ASSERT_EQ(menu->Item(Int(place.first), &at), S_OK);
            CComPtr<IAcadPopupMenu> sub;
            ASSERT_EQ(at->get_SubMenu(&sub), S_OK);
            EXPECT_EQ(place.second, (IAcadPopupMenu*)sub) << place.first;
        }
        CComBSTR name;
        EXPECT_EQ(last->get_Name(&name), S_OK);
        // The label given to AddSubMenu is also the name of the sub-menu.
        EXPECT_EQ(std::wstring(L"Poslednji"), (const wchar_t*)name);
        EXPECT_EQ(first->get_Count(&count), S_OK);
        EXPECT_EQ(1, count);
        EXPECT_EQ(last->get_Count(&count), S_OK);
        EXPECT_EQ(0, count);
    }
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

// A group's pop-ups given again are replaced whole: the earlier ones leave the group and the
// menu bar; a group that is not loaded is refused.
TEST_F(AutomationTest, AGroupsPopupsSetAgainAreReplacedWhole)
{
    {
        CComPtr<IAcadMenuGroups> groups = Groups();
        CComPtr<IAcadMenuGroup> acad;
        ASSERT_EQ(groups->Item(Int(0), &acad), S_OK);
        CComPtr<IAcadPopupMenus> menus;
        ASSERT_EQ(acad->get_Menus(&menus), S_OK);
        // The names of the group's pop-ups, by place until one is refused.
        const auto names = [&]
        {
            std::vector<std::wstring> result;
            // The bound ends the loop even if no place were refused; the lists in this test have
            // two names at most.
            for (LONG i = 0; i < 10; ++i)
            {
                CComPtr<IAcadPopupMenu> menu;
                if (menus->Item(Int(i), &menu) != S_OK) break;
                CComBSTR text;
                EXPECT_EQ(menu->get_Name(&text), S_OK);
                result.push_back((const wchar_t*)text);
            }
            return result;
        };
        ASSERT_TRUE(host::automation::SetPopupMenus(L"ACAD", {L"A", L"B"}));
        EXPECT_EQ(names(), (std::vector<std::wstring>{L"A", L"B"}));
        {
            // The inner block gives B back before the menus are replaced, so the client holds no
            // handle to it by then.
            CComPtr<IAcadPopupMenu> b;
            ASSERT_EQ(menus->Item(Int(1), &b), S_OK);
            ASSERT_EQ(b->InsertInMenuBar(Int(0)), S_OK);
        }
        EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"B"}));

        ASSERT_TRUE(host::automation::SetPopupMenus(L"ACAD", {L"C"}));
        // The collection fetched before the first change still shows the group's present menus.
        EXPECT_EQ(names(), (std::vector<std::wstring>{L"C"}));
        EXPECT_TRUE(host::automation::MenuBarNames().empty());
        // A pop-up that is gone gives an empty list, not an error.
        EXPECT_TRUE(host::automation::PopupEntries(L"ACAD", L"A").empty());
        ASSERT_TRUE(host::automation::SetPopupMenus(L"ACAD", {}));
        EXPECT_TRUE(names().empty());
        // No group of this name is loaded, so nothing is set and the result is false.
        EXPECT_FALSE(host::automation::SetPopupMenus(L"NEMA", {L"D"}));
    }
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

TEST(SystemTextsTest, MessagesAndEnvironment)
{
    wchar_t buffer[64];
    // Without the second flag a system text with insert marks would call for arguments, and none
    // are passed.
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    // The result is the length without the closing zero: 17 characters and the line break make 19.
    EXPECT_EQ(FormatMessageW(flags, nullptr, 0x80070005, 0, buffer, 64, nullptr), 19u);
    EXPECT_STREQ(buffer, L"Access is denied.\r\n");
    EXPECT_EQ(FormatMessageW(flags, nullptr, 0x80004003, 0, buffer, 64, nullptr), 17u);
    EXPECT_STREQ(buffer, L"Invalid pointer\r\n");
    // A code without a system text gives 0.
    EXPECT_EQ(FormatMessageW(flags, nullptr, 0x8004abcd, 0, buffer, 64, nullptr), 0u);
    // A buffer of 5 cannot take the 19 characters, which also gives 0.
    EXPECT_EQ(FormatMessageW(flags, nullptr, 0x80070005, 0, buffer, 5, nullptr), 0u);

    // One name is set and the other removed, so the cases do not depend on the environment the
    // tests run in.
    setenv("STV_TEST_A", "/a", 1);
    unsetenv("STV_TEST_NONE");
    // In "50% %STV_TEST_A%" the first two percent signs enclose a space, which names no variable.
    // That part stays as written, and the second sign can still open the real name, giving "50%
    // /a".
    struct SCase
    {
        const wchar_t *source, *result;
    } cases[] = {
        {L"%STV_TEST_A%\\x", L"/a\\x"},
        {L"%STV_TEST_NONE%\\x", L"%STV_TEST_NONE%\\x"},
        {L"50% %STV_TEST_A%", L"50% /a"},
        {L"%%", L"%%"},
        {L"", L""},
    };
    for (const SCase& c : cases)
    {
        // The returned length includes the closing zero: "/a\x" gives 5 and an empty text 1.
        EXPECT_EQ(ExpandEnvironmentStringsW(c.source, buffer, 64), wcslen(c.result) + 1) << c.source;
        EXPECT_STREQ(buffer, c.result);
    }
    // A buffer too small keeps what it held and learns the size needed.
    wchar_t small[4] = L"old";
    // "/a\xyz" has 6 characters and a closing zero, so 7 are needed where 4 fit.
    EXPECT_EQ(ExpandEnvironmentStringsW(L"%STV_TEST_A%\\xyz", small, 4), 7u);
    EXPECT_STREQ(small, L"old");
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // follow.
    unsetenv("STV_TEST_A");
}
} // namespace

} // namespace AutomationTests
