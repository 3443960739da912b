// Symbols: entities that mark the drawing without labelling reinforcement. A section symbol is a
// pair: the source on the cutting line and the target, the label placed by the drawn section,
// which holds the dimension style name both draw with.
#pragma once

#include "entitystore/S4Entity.h"
#include "settings/KlasaStilaKotiranja.h"

class ENTITYSTORE_API ASimbol : public S4Entity
{
public:
    ACRX_DECLARE_MEMBERS(ASimbol)
    static constexpr wchar_t kPodklasa[] = L"ASimbol";
    static constexpr unsigned short kVerzija = 1;

    int KarakterEntiteta() const override { return ekSimbol; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    ASimbol() = default;

    ZAPIS_NIVOA(ASimbol, S4Entity)
};

// A symbol with a dimension style name of its own.
class ENTITYSTORE_API ASimbolSaStilomKotiranja : public ASimbol
{
public:
    ACRX_DECLARE_MEMBERS(ASimbolSaStilomKotiranja)
    static constexpr wchar_t kPodklasa[] = L"ASimbolSaStilomKotiranja";
    static constexpr unsigned short kVerzija = 1;

    virtual EKlasaStilaKotiranja GetKlasaStilaKotiranja() const { return SimbolPreseka; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_strStilKotiranja); }

protected:
    ASimbolSaStilomKotiranja() = default;

    ZAPIS_NIVOA(ASimbolSaStilomKotiranja, ASimbol)

private:
    CString m_strStilKotiranja;
};

// The source of a section symbol, linked to its target.
class ENTITYSTORE_API CSimbolPresekaIzvoriste : public ASimbol
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSimbolPresekaIzvoriste)
    static constexpr wchar_t kPodklasa[] = L"CSimbolPresekaIzvoriste";
    static constexpr unsigned short kVerzija = 1;

    CSimbolPresekaIzvoriste() = default;
    int TipEntiteta() const override { return 16; }

    CId GetOdrediste() const { return m_idOdrediste; }
    void SetOdrediste(const CId& id) { m_idOdrediste = id; }

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_idOdrediste); }

protected:
    ZAPIS_NIVOA(CSimbolPresekaIzvoriste, ASimbol)

private:
    CId m_idOdrediste;
};

// The target of a section symbol: the section's label, linked to its source.
class ENTITYSTORE_API CSimbolPresekaOdrediste : public ASimbolSaStilomKotiranja
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSimbolPresekaOdrediste)
    static constexpr wchar_t kPodklasa[] = L"CSimbolPresekaOdrediste";
    static constexpr unsigned short kVerzija = 1;

    CSimbolPresekaOdrediste() = default;
    int TipEntiteta() const override { return 18; }

    CId GetIzvoriste() const { return m_idIzvoriste; }
    void SetIzvoriste(const CId& id) { m_idIzvoriste = id; }
    const CString& GetLabela() const { return m_strLabela; }
    void SetLabela(const CString& labela) { m_strLabela = labela; }

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_idIzvoriste) && op(o.m_strLabela);
    }

protected:
    ZAPIS_NIVOA(CSimbolPresekaOdrediste, ASimbolSaStilomKotiranja)

private:
    CId m_idIzvoriste;
    CString m_strLabela;
};
