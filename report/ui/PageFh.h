// The page wrappers of the report format dialog: each gives its page dialog a title in the page
// grid and its page id. Table pages remember their column editor's focused row on OK.
#pragma once

#include "uicontrols/DlgPage/Page.h"

// The ids of the format dialog's pages: 'A' to 'T' ('S' unused).
namespace fh
{
constexpr CPage::EPageID kVelicinaStrane = CPage::EPageID('A');
constexpr CPage::EPageID kMargine = CPage::EPageID('B');
constexpr CPage::EPageID kZaglavlje = CPage::EPageID('C');
constexpr CPage::EPageID kText = CPage::EPageID('D');
constexpr CPage::EPageID kSpecifikacijaSipke = CPage::EPageID('E');
constexpr CPage::EPageID kSpecifikacijaSipke2 = CPage::EPageID('F');
constexpr CPage::EPageID kRekapitulacijaSipke = CPage::EPageID('G');
constexpr CPage::EPageID kRekapitulacijaNavoja = CPage::EPageID('H');
constexpr CPage::EPageID kRekapitulacijaSipkePoOpl = CPage::EPageID('I');
constexpr CPage::EPageID kRekapitulacijaSipkeSNIP = CPage::EPageID('J');
constexpr CPage::EPageID kPodupiraci = CPage::EPageID('K');
constexpr CPage::EPageID kSpecifikacijaMreze = CPage::EPageID('L');
constexpr CPage::EPageID kRekapitulacijaMreze = CPage::EPageID('M');
constexpr CPage::EPageID kRekapitulacijaMrezePoOpl = CPage::EPageID('N');
constexpr CPage::EPageID kPlanSecenjaMreze = CPage::EPageID('O');
constexpr CPage::EPageID kSpecPlanaSecenja = CPage::EPageID('P');
constexpr CPage::EPageID kTablicaSpecifikatora = CPage::EPageID('Q');
constexpr CPage::EPageID kTablicaSpecifMrezeUPreseku = CPage::EPageID('R');
constexpr CPage::EPageID kSpecifikacijaMreze2 = CPage::EPageID('T');
} // namespace fh

// A page whose dialog is a table page (CDlgFhBaseIzvestaj): OK remembers its focused column.
class CPageFhTabela : public CPage
{
public:
    using CPage::CPage;
    void NotifyOnOK() const override;
};

class CPageFhVelicinaStrane : public CPage
{
public:
    using CPage::CPage;
    EPageID GetPageID() const override { return fh::kVelicinaStrane; }
};

class CPageFhMargine : public CPage
{
public:
    using CPage::CPage;
    EPageID GetPageID() const override { return fh::kMargine; }
};

// Hiding first lets the header page save the text of its cell.
class CPageFhZaglavlje : public CPage
{
public:
    using CPage::CPage;
    EPageID GetPageID() const override { return fh::kZaglavlje; }
    void ChangeVisibility(bool show) override;
    void NotifyOnOK() const override;
};

class CPageFhText : public CPage
{
public:
    using CPage::CPage;
    EPageID GetPageID() const override { return fh::kText; }
};

// The bar or mesh schedule, first or second.
class CPageFhSpecifikacijaSipke : public CPageFhTabela
{
public:
    CPageFhSpecifikacijaSipke(CString title, CPageDialog* dialog, bool bars, bool second);
    EPageID GetPageID() const override;

    int m_nTipTabele;
};

// Kind 0 the bars, 1 the threads and couplers, 2 by formwork.
class CPageFhRekapitulacijaSipke : public CPageFhTabela
{
public:
    CPageFhRekapitulacijaSipke(CString title, CPageDialog* dialog, int kind)
        : CPageFhTabela(title, dialog), m_nVrsta(kind)
    {
    }
    EPageID GetPageID() const override;

    int m_nVrsta;
};

class CPageFhRekapitulacijaSipkeSNIP : public CPageFhTabela
{
public:
    using CPageFhTabela::CPageFhTabela;
    EPageID GetPageID() const override { return fh::kRekapitulacijaSipkeSNIP; }
};

class CPageFhSpecPlanaSecenja : public CPageFhTabela
{
public:
    using CPageFhTabela::CPageFhTabela;
    EPageID GetPageID() const override { return fh::kSpecPlanaSecenja; }
};

class CPageFhPodupiraci : public CPage
{
public:
    using CPage::CPage;
    EPageID GetPageID() const override { return fh::kPodupiraci; }
};

class CPageFhRekapitulacijaMreze : public CPageFhTabela
{
public:
    using CPageFhTabela::CPageFhTabela;
    EPageID GetPageID() const override { return fh::kRekapitulacijaMreze; }
};

class CPageFhRekapitulacijaMrezePoOplatama : public CPageFhRekapitulacijaMreze
{
public:
    using CPageFhRekapitulacijaMreze::CPageFhRekapitulacijaMreze;
    EPageID GetPageID() const override { return fh::kRekapitulacijaMrezePoOpl; }
};

class CPageFhPlanSecenjaMreze : public CPage
{
public:
    using CPage::CPage;
    EPageID GetPageID() const override { return fh::kPlanSecenjaMreze; }
};

class CPageFhTablicaSpecifikatora : public CPageFhTabela
{
public:
    using CPageFhTabela::CPageFhTabela;
    EPageID GetPageID() const override { return fh::kTablicaSpecifikatora; }
};

class CPageFhTablicaSpecifMrezeUPreseku : public CPageFhTabela
{
public:
    using CPageFhTabela::CPageFhTabela;
    EPageID GetPageID() const override { return fh::kTablicaSpecifMrezeUPreseku; }
};
