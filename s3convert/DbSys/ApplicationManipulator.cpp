/*
 * Opens the drawing's legacy root through ClS3App and Manipulator, and builds a bar label from the
 * design standard read there. A failed step aborts through Prekini, so Open returns with m_pApp
 * set. FormatBarLabelText reads the standard first, then fills the label and formats it.
 */
#include "s3convert/DbSys/ApplicationManipulator.h"

#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/FiLib.h"
#include "s3convert/DbSys/KotaSipkeString.h"

#include "host/Abort.h"

namespace
{
const wchar_t* const kIzvor = L"Common\\ApplicationManipulator";

void Prekini(int line, Acad::ErrorStatus es)
{
    acrx_abort(L"ISE...!%s@%d: %s", kIzvor, line, acadErrorStatusText(es));
}
} // namespace

void ApplicationManipulator::Open(int mode)
{
    AcDbObject* koren = nullptr;
    if (Acad::ErrorStatus es = ClS3App::Open(koren)) Prekini(__LINE__, es);
    const AcDbObjectId id = koren->objectId();
    // Closed here so that Manipulator can open it again by id in the requested mode.
    if (Acad::ErrorStatus es = koren->close()) Prekini(__LINE__, es);
    AcDbObject* o = nullptr;
    Manipulator::Open(id, o, mode);
    m_pApp = ClS3App::cast(o);
    // The cast gives null for an object of another class.
    if (!m_pApp) Prekini(__LINE__, Acad::eNotThatKindOfClass);
}

void ApplicationManipulator::Close()
{
    AcDbObject* o = m_pApp;
    Manipulator::Close(o);
    m_pApp = nullptr;
}

int ApplicationManipulator::GetStandardType()
{
    Open(0);
    const int tip = m_pApp->GetStandard();
    Close();
    return tip;
}

CString FormatBarLabelText(int transakcija, int broj, int celik, int uzengija, double precnik,
                           const wchar_t* dodatak, int tFlag, double t)
{
    ApplicationManipulator app(transakcija);
    const int standard = app.GetStandardType();
    ClKotaSipkeString tekst;
    tekst.SetBroj(broj);
    tekst.SetUzengija(uzengija);
    // The lookup needs the standard as well as the grade and diameter.
    tekst.SetFi(gFiLib.GetFi(standard, celik, precnik));
    tekst.SetTip(standard);
    tekst.SetCelik(celik);
    tekst.SetObostrano(0);
    if (dodatak && *dodatak) tekst.SetDodatak(dodatak);
    if (tFlag) tekst.SetT(t);
    tekst.Format();
    return tekst.GetText();
}
