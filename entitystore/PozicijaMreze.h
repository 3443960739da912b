// A mesh position of a formwork (its object list 1): its number (1..500), one to three typical
// meshes (the first always present, a third only with a second) with their counts, the sheet
// width B and length L with the laps dB and dL (metres), an added quantity, a note and an
// additional mark. Entity list 0 holds its meshes in plan, list 1 its meshes in section.
#pragma once

#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/S4Sadrzalac.h"

#include <type_traits>

class ENTITYSTORE_API CPozicijaMreze : public CS4Sadrzalac
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPozicijaMreze)
    static constexpr wchar_t kPodklasa[] = L"CPozicijaMreze";
    // Version 3 no longer stores the schedule flag of version 2 (it follows the meshes) and
    // refuses sheet sizes and laps no sheet has.
    static constexpr unsigned short kVerzija = 3;
    static constexpr int kNajveciRedniBroj = 500;
    // The smallest sheet width and length a record holds (metres).
    static constexpr double kNajmanjaTabla = 0.1;
    // Sizes equal within this (metres) for UporediBitneClanove.
    static constexpr double kTolerancijaMera = 1e-6;
    // The tolerance the tilings of a position's meshes are given.
    static constexpr double kTolerancijaPoplocavanja = 0.05;

    CPozicijaMreze();

    int GetRedniBroj() const { return m_nRedniBroj; }
    // False, the number unchanged, outside 1..500.
    bool SetRedniBroj(int redniBroj);

    const CKarakteristikeMreze& GetKarakteristikeMreze1() const { return m_mreze[0]; }
    void SetKarakteristikeMreze1(const CKarakteristikeMreze& mreza) { m_mreze[0] = mreza; }
    // Null when the position has no such mesh.
    const CKarakteristikeMreze* GetKarakteristikeMreze2() const
    {
        return m_bImaMrezu[0] ? &m_mreze[1] : nullptr;
    }
    const CKarakteristikeMreze* GetKarakteristikeMreze3() const
    {
        return m_bImaMrezu[1] ? &m_mreze[2] : nullptr;
    }
    // Null removes the mesh (the second takes the third with it); a third needs a second and is
    // ignored without one.
    void SetKarakteristikeMreze2(const CKarakteristikeMreze* mreza);
    void SetKarakteristikeMreze3(const CKarakteristikeMreze* mreza);
    // The meshes' names joined by "+", each after its count when that is above 1: "Q188",
    // "2Q188+R131".
    CString GetNazivMreze() const;

    int GetKolicina1() const { return m_nKolicina[0]; }
    int GetKolicina2() const { return m_nKolicina[1]; }
    int GetKolicina3() const { return m_nKolicina[2]; }
    // Below 1 (the first) or below 0 (the others) is ignored.
    void SetKolicina1(int kolicina) { PostaviKolicinu(0, kolicina); }
    void SetKolicina2(int kolicina) { PostaviKolicinu(1, kolicina); }
    void SetKolicina3(int kolicina) { PostaviKolicinu(2, kolicina); }

    double GetB() const { return m_dB; }
    double GetL() const { return m_dL; }
    double GetDB() const { return m_dDB; }
    double GetDL() const { return m_dDL; }
    // The laps of the first mesh.
    double GetDefaultDB() const { return m_mreze[0].GetDB(); }
    double GetDefaultDL() const { return m_mreze[0].GetDL(); }
    // A size below kNajmanjaTabla or not above its lap, a lap below 0 or not below its size, is
    // ignored.
    void SetB(double b) { Postavi(m_dB, b, b >= kNajmanjaTabla && b > m_dDB); }
    void SetL(double l) { Postavi(m_dL, l, l >= kNajmanjaTabla && l > m_dDL); }
    void SetDB(double dB) { Postavi(m_dDB, dB, dB >= 0 && dB < m_dB); }
    void SetDL(double dL) { Postavi(m_dDL, dL, dL >= 0 && dL < m_dL); }

    int GetDodataKolicina() const { return m_nDodataKolicina; }
    void SetDodataKolicina(int kolicina) { m_nDodataKolicina = kolicina; }
    const CString& GetStrKomentar() const { return m_strKomentar; }
    void SetStrKomentar(const CString& komentar) { m_strKomentar = komentar; }
    const CString& DajStrDodatnuOznaku() const { return m_strDodatnaOznaka; }
    // Cut to the bar positions' longest additional mark.
    void PostaviStrDodatnuOznaku(const CString& oznaka);
    // 1 when a mesh of either list is in the schedule.
    int IdeUSpecifikaciju() const;
    // The sheets of the meshes in the schedule (see the meshes' KolicinaZaSpecifikaciju) and the
    // added quantity; never below 0.
    int BrojKomadaZaSpecifikaciju() const;
    // 1 when no mesh uses the position.
    int PotpunoPrazna() const;
    // Handing out a writable entity list marks the formwork's mesh tables out of date unless
    // this is set (a mesh that counts no pieces is added); not stored.
    void SetSkipZapTab(int skip) { m_bSkipZapTab = skip ? 1 : 0; }
    int GetSkipZapTab() const { return m_bSkipZapTab; }

    // Takes everything of the other position but its number, its added quantity and its lists;
    // callers set the number afterwards.
    void PrekopirajBitneClanove(const CPozicijaMreze* other);
    // The same types (IstiTip) with the same counts, B, L, dB and dL within kTolerancijaMera
    // and the same additional mark.
    bool UporediBitneClanove(const CPozicijaMreze* other) const;
    // Renumbers the cutting indices of every mesh position of the drawing (the working one for
    // none) from 1 (see CIndeksiSecenja); 1 when some index changed, else 0.
    static int ResetSvihIndeksaSecenja(AcDbDatabase* db = nullptr);
    // Tiles again, under the document's bend switch, every mesh in section of the drawing's
    // positions that has a length across the cut, and renumbers its sheets; a mesh that cannot
    // be opened for writing is left as it is.
    static void ObrishiTableMrezaUPreseku(AcDbDatabase* db = nullptr);

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        int ideUSpecifikaciju = 1;
        op(o.m_nRedniBroj) && CKarakteristikeMreze::Polja(o.m_mreze[0], op, verzija) &&
            op(o.m_bImaMrezu[0]) &&
            (!o.m_bImaMrezu[0] || CKarakteristikeMreze::Polja(o.m_mreze[1], op, verzija)) &&
            op(o.m_bImaMrezu[1]) &&
            (!o.m_bImaMrezu[1] || CKarakteristikeMreze::Polja(o.m_mreze[2], op, verzija)) &&
            op(o.m_nKolicina[0]) && op(o.m_nKolicina[1]) && op(o.m_nKolicina[2]) && op(o.m_dB) &&
            op(o.m_dL) && op(o.m_dDB) && op(o.m_dDL) && op(o.m_nDodataKolicina) && op(o.m_strKomentar) &&
            op(o.m_strDodatnaOznaka) && (verzija >= 3 || op(ideUSpecifikaciju)) &&
            op.Uslov(o.m_nRedniBroj >= 1 && o.m_nRedniBroj <= kNajveciRedniBroj &&
                     (o.m_bImaMrezu[0] == 0 || o.m_bImaMrezu[0] == 1) &&
                     (o.m_bImaMrezu[1] == 0 || o.m_bImaMrezu[1] == o.m_bImaMrezu[0]) &&
                     o.m_nKolicina[0] >= 0 && o.m_nKolicina[1] >= 0 && o.m_nKolicina[2] >= 0) &&
            op.Uslov(verzija < 3 || o.ZdraveMere()) && PopraviStare(o, verzija);
    }

    AEntityIdArray* EntityArrayW(int k) override;

protected:
    // Erasing takes the position out of its formwork's list too.
    Acad::ErrorStatus subErase(bool erasing) override;

    ZAPIS_NIVOA(CPozicijaMreze, CS4Sadrzalac)

private:
    void PostaviKolicinu(int i, int kolicina);
    static void Postavi(double& polje, double vrednost, bool dozvoljena)
    {
        if (dozvoljena) polje = vrednost;
    }
    // At least one first mesh, B and L of at least kNajmanjaTabla, 0 <= dB < B, 0 <= dL < L.
    bool ZdraveMere() const;
    // An older record did not check its sizes: what it holds unsound is repaired as it is read,
    // so that the record written from it reads again.
    template <class O> static bool PopraviStare(O& o, int verzija)
    {
        if constexpr (!std::is_const_v<O>)
            if (verzija < 3) o.PopraviMere();
        return true;
    }
    // A first count below 1 becomes 1; unsound sizes and laps become those of the first mesh
    // type when they are sound, else those of the built-in catalogue's sheet.
    void PopraviMere();

    int m_nRedniBroj = 1;
    CKarakteristikeMreze m_mreze[3];
    int m_bImaMrezu[2] = {0, 0};
    int m_nKolicina[3] = {1, 0, 0};
    // B, L, dB and dL of the built-in catalogue's sheet.
    static constexpr double kTablaKataloga[4] = {2.15, 6.00, 0.30, 0.30};
    double m_dB = kTablaKataloga[0];
    double m_dL = kTablaKataloga[1];
    double m_dDB = kTablaKataloga[2];
    double m_dDL = kTablaKataloga[3];
    int m_nDodataKolicina = 0;
    CString m_strKomentar;
    CString m_strDodatnaOznaka;
    int m_bSkipZapTab = 0;
};
