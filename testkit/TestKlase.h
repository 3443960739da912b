// Test-only classes of the entity model: a container of objects (list 0) and entities
// (list 0), a plain object with a number and an id list, and an entity that draws one line.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/S4Sadrzalac.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"

class CTestObjekat : public S4Object
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestObjekat)
    static constexpr wchar_t kPodklasa[] = L"CTestObjekat";
    static constexpr unsigned short kVerzija = 1;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_nBroj) && op(o.m_strNaziv) && op(o.m_dVelicina) && op(o.m_lista);
    }

    int m_nBroj = 0;
    CString m_strNaziv;
    double m_dVelicina = 0.5;
    CIdLista m_lista;

protected:
    ZAPIS_NIVOA(CTestObjekat, S4Object)
};

class CTestKontejner : public CS4Sadrzalac
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestKontejner)
    static constexpr wchar_t kPodklasa[] = L"CTestKontejner";
    static constexpr unsigned short kVerzija = 1;

    CTestKontejner() : CS4Sadrzalac({L"S4Object"}, {L"S4Entity"}) {}

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_nBroj); }

    int m_nBroj = 0;

protected:
    ZAPIS_NIVOA(CTestKontejner, CS4Sadrzalac)
};

class CTestEntitet : public S4Entity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestEntitet)
    static constexpr wchar_t kPodklasa[] = L"CTestEntitet";
    static constexpr unsigned short kVerzija = 1;

    int TipEntiteta() const override { return 1; }
    int KarakterEntiteta() const override { return ekInstanca; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_dDuzina); }

    double m_dDuzina = 1.0;

protected:
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override
    {
        AcGePoint3d tacke[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(m_dDuzina, 0, 0)};
        wd->geometry().polyline(2, tacke);
        return true;
    }
    ZAPIS_NIVOA(CTestEntitet, S4Entity)
};

// A drawing with the test classes: a container under "S4DICT" of the named-object
// dictionary, holding an object and two entities of model space.
struct SCrtez
{
    AcDbDatabase db;
    CId kontejner, objekat, prvi, drugi;
    SCrtez();
};

// The drawing as its DXF text.
std::string Tekst(const AcDbDatabase& db);

// Sets EntityStore up (its module interface) and registers the test classes; false when
// either fails.
bool RegistrujKlase();
