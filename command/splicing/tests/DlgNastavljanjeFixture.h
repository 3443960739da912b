// The splicing dialog's drawing: the splicing drawing with the dialog's module state saved and
// set (the defaults naming C25/30, the last stock length 10, no cutting-plan dialog, the end
// "Pokazivac" remembered) and a stock length of 12 m for B500B/12; all of it put back after.
#pragma once

#include "command/splicing/DlgNastavljanjeArmature.h"
#include "command/splicing/tests/NastavljanjeFixture.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"

class DlgNastavljanjeFixture : public NastavljanjeFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NastavljanjeFixture::SetUp());
        // The plain translator says once in the process that it has no texts; not in a dialog.
        gPyLang.Do(L"Nastavljanje armature");
        m_def = gDefaultNastavljanjeArm;
        gDefaultNastavljanjeArm = CPodrazumevaniPodaciZaDlgNastavljanjeArm();
        gDefaultNastavljanjeArm.m_strTipSidrenja = L"C25/30";
        m_nabavna = CDlgNastavljanjeArmature::s_dPoslednjaNabavnaDuzina;
        CDlgNastavljanjeArmature::s_dPoslednjaNabavnaDuzina = 10.0;
        m_plan = CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja;
        CRegUtility().ReadInt(L"NastavArm", L"KukaUnutr", m_reg, 0, 1);
        // "Pokazivac": plain laps, no hooks at the cuts.
        Registar(1);
        Nabavna(12.0);
    }
    void TearDown() override
    {
        Registar(m_reg);
        CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja = m_plan;
        CDlgNastavljanjeArmature::s_dPoslednjaNabavnaDuzina = m_nabavna;
        gDefaultNastavljanjeArm = m_def;
        NastavljanjeFixture::TearDown();
    }
    static void Registar(int v) { CRegUtility().WriteInt(L"NastavArm", L"KukaUnutr", v, 3, 1); }
    static int Registar()
    {
        int v = -1;
        CRegUtility().ReadInt(L"NastavArm", L"KukaUnutr", v, -1, 1);
        return v;
    }
    // The stock length of B500B/12 in the cutting-plan data; none for 0.
    void Nabavna(double L)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPodaciSipkiPlanaSecenja plan;
        if (L > 0) plan.PostaviDuzinu(L"B500B", L"12", L);
        d->PostaviPodatkePlanaSecenja(plan);
        mgr.closeobj(d);
    }

    CPodrazumevaniPodaciZaDlgNastavljanjeArm m_def;
    double m_nabavna = 0;
    int (*m_plan)() = nullptr;
    int m_reg = 0;
};
