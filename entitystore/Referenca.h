// References: entities that label other entities of the drawing under a dimension style name.
// A dimension (CKota) labels a list of entities, each with the point it was picked at; a
// specifier (entitystore/Specifikator.h) labels one entity; a table check labels none. A dimension
// or specifier whose last entity is erased is erased with it (AReferenca::PosleBrisanjaEntiteta),
// which finds them through an index of labelled entities kept for every reference in memory.
#pragma once

#include "entitystore/S4Entity.h"
#include "entitystore/NatpisReference.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/OznaceniTekst.h"
#include "entitystoretypes/TipInstance.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

class ASerija;
class CAcadCrtezKoteSipkeStd;
class CBaseManager;

class ENTITYSTORE_API AReferenca : public S4Entity
{
public:
    ACRX_DECLARE_MEMBERS(AReferenca)
    static constexpr wchar_t kPodklasa[] = L"AReferenca";
    static constexpr unsigned short kVerzija = 1;

    int KarakterEntiteta() const override { return ekReferenca; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    // The entities the reference labels.
    virtual int CountEntities() const { return 0; }
    // The null id outside the list.
    virtual CId GetEntity(int) const { return CId(); }

    // The erase hook of entities: takes the erased entity out of every reference of the
    // drawing's model space that labels it and erases those left with no entity.
    static void PosleBrisanjaEntiteta(AcDbDatabase* db, const CId& entitet);

    ~AReferenca() override;

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_strStilKotiranja); }

protected:
    AReferenca();
    AReferenca(const AReferenca& other);
    AReferenca& operator=(const AReferenca& other);

    // Takes the entity out of the list; false when it was not in it. A reference that labels
    // nothing keeps living.
    virtual bool IzbaciEntitet(const CId&) { return false; }
    // The labelled entities may have changed: the index takes them again at its next use.
    void PromenjeniEntiteti() const;
    // A write open may change the list.
    Acad::ErrorStatus writeOpenRefusal() const override;

    Acad::ErrorStatus UpisiPolja(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus CitajPolja(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus UpisiPolja(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus CitajPolja(AcDbDxfFiler* filer) override;

private:
    CString m_strStilKotiranja;
};

// A dimension: the entities it labels, each with the point it was picked at and its dimension
// line (a polyline from that point towards the text; one vertex for an entity added by point),
// and the style class of its style name (0 to 8). Its label text comes from its first entity.
class ENTITYSTORE_API CKota : public AReferenca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKota)
    static constexpr wchar_t kPodklasa[] = L"CKota";
    // 2 adds the text position and direction, 3 the dimension lines and the pointer switch.
    static constexpr unsigned short kVerzija = 3;

    CKota() = default;
    int TipEntiteta() const override { return 13; }

    // Dimensions a series in plan with a new dimension of the series class in the drawing's
    // default style: at the label point of the series' bar, along the bar, on the series'
    // layer. True when made.
    static bool KotirajSerijuUOsnovi(const CId& idSerije);
    // The same for the series s (id, open) in the given style and layer (null: the series').
    static bool KotirajSeriju(CBaseManager& mgr, const CId& id, const ASerija& s, const CString& stil,
                              AcDbObjectId lejer = AcDbObjectId());

    // A null id is ignored. By point the line is that point alone; by line the attachment
    // point is the line's first vertex (the origin for an empty line).
    void AddEntity(const CId& id, const AcGePoint3d& tacka) { AddEntity(id, CTacka(tacka)); }
    void AddEntity(const CId& id, const CTacka& tacka);
    void AddEntity(const CId& id, const CGeometrijaKotneLinije& linija);
    int CountEntities() const override { return m_entiteti.GetSize(); }
    CId GetEntity(int i) const override;
    // The attachment point; the origin outside the list.
    CTacka GetEntityPos(int i) const;
    AcGePoint3d GetTacka(int i) const { return GetEntityPos(i).GetAcGePoint(); }
    // The dimension line of entity i; outside the list an empty line (the writable form then
    // gives a scratch line that belongs to no entity).
    CGeometrijaKotneLinije& GetKotnaLinija(int i);
    const CGeometrijaKotneLinije& GetKotnaLinija(int i) const;
    void RemoveAllEntities();

    const AcGePoint3d& GetPolozajTeksta() const { return m_polozajTeksta; }
    void SetPolozajTeksta(const AcGePoint3d& p) { m_polozajTeksta = p; }
    const AcGeVector3d& GetPravacTeksta() const { return m_pravacTeksta; }
    void SetPravacTeksta(const AcGeVector3d& v) { m_pravacTeksta = v; }
    // The filled circle at every attachment point; on for a new dimension.
    void CrtajPokazivac(bool crtaj) { m_bCrtajPokazivac = crtaj ? 1 : 0; }
    bool GetCrtajPokazivac() const { return m_bCrtajPokazivac != 0; }

    // The drawing finds the dimensions of an entity by looking (PosleBrisanjaEntiteta), so
    // linking registers nothing: true when every labelled entity is an entity of the drawing.
    bool ManageLinkToEntity(CBaseManager* mgr, bool povezi) const;

    // Takes over the other's entities, with their points and lines, after its own: only
    // dimensions of bars (class 0) of one style name whose entities all belong to one bar
    // position. False, nothing changed, otherwise and for the dimension itself.
    bool MergeWith(const CKota& druga);

    EKlasaStilaKotiranja GetKlasaStilaKotiranja() const { return (EKlasaStilaKotiranja)m_nKlasa; }
    // A class outside 0..8 is ignored.
    void SetKlasaStilaKotiranja(EKlasaStilaKotiranja klasa);

    // The label of the first entity: the upper and lower template of the dimension's style
    // (the first style of the class's list when the name is not in it) evaluated for that
    // entity, joined by a blank. Empty without an entity that opens, without a style or a
    // template the class's interpreter serves.
    CString TekstualniOpis() const;

    // What the dimension draws: the label rows, their height and the settings of its class
    // for the kind of its first entity, the text point and direction, a leader per entity.
    // False when no entity opens (the underline only is drawn then).
    bool DajCrtez(CAcadCrtezKoteSipkeStd& crtez) const;

    struct SEntitet
    {
        CId id;
        AcGePoint3d tacka;
        CGeometrijaKotneLinije linija;
    };

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        auto tacke = [&op](auto& linija)
        { return NivoKlase::Niz(op, linija, [&op](auto& t) { return op(t); }); };
        if (!(op(o.m_nKlasa) && op.Uslov(IspravnaKlasa(o.m_nKlasa)) &&
              NivoKlase::Niz(op, o.m_entiteti,
                             [&](auto& e)
                             {
                                 if (!(op(e.id) && op(e.tacka.x) && op(e.tacka.y) && op(e.tacka.z)))
                                     return false;
                                 if (verzija >= 3) return tacke(e.linija);
                                 if constexpr (!std::is_const_v<std::remove_reference_t<decltype(e)>>)
                                     e.linija = CGeometrijaKotneLinije(CTacka(e.tacka));
                                 return true;
                             })))
            return;
        if (verzija < 2) return;
        if (!(op(o.m_polozajTeksta.x) && op(o.m_polozajTeksta.y) && op(o.m_polozajTeksta.z) &&
              op(o.m_pravacTeksta.x) && op(o.m_pravacTeksta.y) && op(o.m_pravacTeksta.z)) ||
            verzija < 3)
            return;
        op(o.m_bCrtajPokazivac) && op.Uslov(o.m_bCrtajPokazivac == 0 || o.m_bCrtajPokazivac == 1);
    }
    static bool IspravnaKlasa(int klasa) { return klasa >= Sipka && klasa <= MontArm; }

    // Moves the pick points, the lines and the text.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

protected:
    bool IzbaciEntitet(const CId& id) override;
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CKota, AReferenca)

private:
    // The label rows of the first entity.
    ReferencaDetalji::SNatpis Natpis() const;

    int m_nKlasa = Sipka;
    OCArray<SEntitet> m_entiteti;
    AcGePoint3d m_polozajTeksta;
    AcGeVector3d m_pravacTeksta{1, 0, 0};
    int m_bCrtajPokazivac = 1;
};

// The mark of a checked table: a reference with nothing of its own.
class ENTITYSTORE_API CIspravnostTabele : public AReferenca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CIspravnostTabele)
    static constexpr wchar_t kPodklasa[] = L"CIspravnostTabele";
    // 2 adds the placed page: its top-left corner, size, bar flag and shown chapter.
    static constexpr unsigned short kVerzija = 2;

    CIspravnostTabele() = default;
    int TipEntiteta() const override { return 15; }

    // One record of a report table page placed into the drawing at the point, of the size,
    // 1 for a bar table, 0 for a mesh table, with the source id of the chapter it shows.
    static void DodajIzKomandeEksportNaCrtez(CBaseManager& manager, const AcGePoint3d& point,
                                             const AcGeVector2d& size, int bar, const CId& chapter);

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        if (verzija < 2) return;
        op(o.m_tacka.x) && op(o.m_tacka.y) && op(o.m_tacka.z) && op(o.m_velicina.x) && op(o.m_velicina.y) &&
            op(o.m_bSipke) && op.Uslov(o.m_bSipke == 0 || o.m_bSipke == 1) && op(o.m_idPoglavlja);
    }

    AcGePoint3d m_tacka;
    AcGeVector2d m_velicina;
    int m_bSipke = 0;
    CId m_idPoglavlja;

protected:
    ZAPIS_NIVOA(CIspravnostTabele, AReferenca)
};
