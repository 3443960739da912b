// What the tests of the wizards' pages share: the drawing's dimension styles, a combo box's
// entries and selection, and a value typed into a numeric edit.
#pragma once

#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "testkit/VozacDijaloga.h"
#include "ui/CComboBox.h"
#include "uicontrols/EditDoubleWithRange.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace strana_wizarda
{
// A dimension style of the drawing; current when asked.
inline AcDbObjectId DodajStil(AcDbDatabase& db, const wchar_t* ime, bool tekuci = false)
{
    AcDbDimStyleTable* tabela = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(Acad::eOk, db.getDimStyleTable(tabela, AcDb::kForWrite));
    if (!tabela) return id;
    auto* stil = new AcDbDimStyleTableRecord;
    stil->setName(ime);
    EXPECT_EQ(Acad::eOk, tabela->add(id, stil));
    stil->close();
    tabela->close();
    if (tekuci) db.setDimstyle(id);
    return id;
}

inline std::wstring Izabrano(CComboBox& kombo)
{
    CString t;
    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), t);
    return t.GetString();
}

inline std::vector<std::wstring> Stavke(CComboBox& kombo)
{
    std::vector<std::wstring> s;
    for (int i = 0; i < kombo.GetCount(); ++i)
    {
        CString t;
        kombo.GetLBText(i, t);
        s.push_back(t.GetString());
    }
    return s;
}

// The user types the value (metres, in the edit's unit) and leaves the edit for dalje.
template <class D> void Unesi(D& d, int id, double vrednost, int dalje)
{
    auto* e = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(id));
    ASSERT_TRUE(e);
    wchar_t tekst[64];
    std::swprintf(tekst, 64, L"%.9g",
                  e->IsComplexUnitEnabled() ? e->GetComplexUnit().ToLocal(vrednost) : vrednost);
    vozacdijaloga::Kucaj(d, id, tekst, dalje);
}
} // namespace strana_wizarda
