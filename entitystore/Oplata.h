// A formwork of the drawing: its name, ordinal among the document's formworks (from 0),
// quantity, group, description, mark and volume. Object list 0 holds its bar positions,
// list 1 its mesh positions, entity list 0 its assembly reinforcement, entity list 1 its BAMTEC
// areas (stored by the formwork's own record since version 2). Version 3 adds the formwork's
// order in the mesh cutting plan (0 none; an older record reads 0).
#pragma once

#include "entitystore/S4Sadrzalac.h"
#include "classlib/CArray.h"

#include <type_traits>
#include <vector>

class APozicijaSipke;
class CPozicijaMreze;
class CBaseManager;
class CToler;
class CTransform;
class CPodaciSipkiPlanaSecenja;
class CStringArray;

class ENTITYSTORE_API COplata : public CS4Sadrzalac
{
public:
    ACRX_DXF_DECLARE_MEMBERS(COplata)
    static constexpr wchar_t kPodklasa[] = L"COplata";
    // 1: without the BAMTEC areas (read as none).
    static constexpr unsigned short kVerzija = 3;
    static constexpr int m_cnMaxPozPoOplati = 9999;
    static constexpr int m_cnMaxPozMrezaPoOplati = 500;

    COplata();

    const CString& GetNaziv() const { return m_strNaziv; }
    void SetNaziv(const CString& naziv) { m_strNaziv = naziv; }
    int GetRedniBroj() const { return m_nRedniBroj; }
    void SetRedniBroj(int redniBroj) { m_nRedniBroj = redniBroj; }
    // "ordinal + 1 - name"
    CString GetNazivSaRbr() const;
    int GetKolicina() const { return m_nKolicina; }
    // Below 0 is taken as 0 (a formwork not built yet).
    void SetKolicina(int kolicina) { m_nKolicina = kolicina < 0 ? 0 : kolicina; }
    const CString& GetImeGrupe() const { return m_strImeGrupe; }
    void SetImeGrupe(const CString& ime) { m_strImeGrupe = ime; }
    const CString& GetOpis() const { return m_strOpis; }
    void PostaviOpis(const CString& opis) { m_strOpis = opis; }
    const CString& GetMarka() const { return m_strMarka; }
    void SetMarka(const CString& marka) { m_strMarka = marka; }
    double GetZapremina() const { return m_dZapremina; }
    void SetZapremina(double zapremina) { m_dZapremina = zapremina; }
    // The order in the mesh cutting plan; 0 none, below 0 taken as 0.
    int DajFazuOdregjivanjaPlanaSecenja() const { return m_nFazaPlanaSecenja; }
    void PostaviFazuOdregjivanjaPlanaSecenja(int faza) { m_nFazaPlanaSecenja = faza < 0 ? 0 : faza; }

    int GetBrojIskoriscenihPozSipki() const;
    // The smallest bar-position number of 1..9999 that no position of the formwork has; −1,
    // also when the position list has no room left. The used numbers are kept between calls
    // (see PromenjeniBrojeviPozicija).
    int GetPrviNekorisceniRedniBrojPozicije() const;
    // Whether no bar position of the formwork has the number; false outside 1..9999.
    bool JeSlobodanRedniBrojPozicije(int broj) const;
    // The smallest mesh-position number of 1..500 that no mesh position of the formwork has;
    // −1, also when the mesh position list has no room left.
    int GetPrviNekorisceniRedniBrojPozMreze() const;
    // Whether no mesh position of the formwork has the number; false outside 1..500.
    bool JeSlobodanRedniBrojPozMreze(int broj) const;
    // The n smallest free bar-position numbers in rising order; false (out empty) when fewer
    // are free.
    bool GetPrvihNSlobodnihRednihBrojevaPozicije(int n, CArray<int, int>& out) const;
    // Up to n of the smallest free mesh-position numbers in rising order, no more than the mesh
    // position list has room for; how many.
    int GetPrvihNSlobodnihRednihBrojevaPozMreza(int n, CArray<int, int>& out) const;
    // Whether n more bar positions fit: the position list takes them and n numbers are free.
    // True for n not above 0.
    bool ImaMestaZaPozicije(int n) const;
    // The bar position an entity belongs to and that position's formwork; 0 (both null) when
    // the entity's parent is no bar position.
    static int PronadjiIdPozicijeIOplateOdEntiteta(const CId& entitet, CId& pozicija, CId& oplata);
    // The used numbers every formwork keeps stand while only positions join the end of list 0;
    // anything else that may change them calls this: a bar position of a drawing given a number,
    // read (a drawing, an undo) or deleted, a position list read or a member taken out of it.
    static void PromenjeniBrojeviPozicija();
    // List 0 tells the formwork when a member is taken out.
    AObjectIdArray* ObjectArrayW(int k) override;
    int GetBrojIskoriscenihPozMreza() const;
    // The index in the position list of the first position equal to p (JednakaSa, straight bars
    // compared with their planes), −1 when none is; p itself is skipped.
    int NadjiJednakuPozicijuSipke(const APozicijaSipke* p, CTransform* transformacija, int* obrnuta,
                                  const CToler& tol) const;
    // The index in the mesh position list of the first position equal to p by
    // UporediBitneClanove (its number aside), −1 when none is; p itself is skipped.
    int NadjiJednakuPozicijuMreze(const CPozicijaMreze* p) const;
    // The kinds of the formwork's tables (schedules).
    enum EVrstaTablica
    {
        evtMreze = 0,
        evtSipke = 1,
        evtBrojVrsta = 2,
    };
    // Marks the formwork's tables of a kind out of date; another kind is ignored. Kept while the
    // drawing is open, not stored.
    void ZaprljaneTablice(int vrsta)
    {
        if (vrsta >= 0 && vrsta < evtBrojVrsta) m_bZaprljaneTablice[vrsta] = 1;
    }
    // Whether the tables of a kind (the bars' by default) are out of date.
    int SuZaprljaneTablice(int vrsta = evtSipke) const
    {
        return vrsta >= 0 && vrsta < evtBrojVrsta ? m_bZaprljaneTablice[vrsta] : 0;
    }
    // Marks the tables of a kind up to date.
    void OcistiZaprljaneTablice(int vrsta)
    {
        if (vrsta >= 0 && vrsta < evtBrojVrsta) m_bZaprljaneTablice[vrsta] = 0;
    }
    // Cleans the map of assembly reinforcement used by the formwork's reports of the ids no
    // longer in entity list 0 (or in `spisak` when given). The formwork keeps no such map yet.
    void IzbaciSuvishneIzMapeKoristjenihMontArm(const CArray<CId, const CId&>* spisak = nullptr);

    // Erases what the formwork shows in the drawing: the entities of its bar and mesh positions
    // (their dimensions and specifiers go with them) and its assembly reinforcement. The
    // positions stay. The formwork is open for writing.
    void ObrisiSvePrikaze();

    // The assembly reinforcement of entity list 0 that is in the schedule, in list order: its
    // steel and bar type texts and its schedule length in drawing units, doubled when two-sided.
    void GetPodatkeMontazneArmZaIzvestaj(CBaseManager& mgr, CStringArray& celici, CStringArray& precnici,
                                         CArray<double, double>& duzine) const;
    // Set while the report of one formwork's quantities is open (the formwork browser's report);
    // 0 otherwise. Not stored.
    static int gm_bUTokuIzvestajKolicine1;

    // Whether every bar position of the formwork fits the transport limits of the plan.
    bool JesuLiDuzinePozicijaUGraniciZaPrevoz(CBaseManager& mgr, const CPodaciSipkiPlanaSecenja& plan,
                                              double jedinicaPoMetru) const;

    // The smallest number of 1..najvise that `korisceni` lacks, −1 when all are used; numbers
    // outside 1..najvise are ignored.
    static int PrviSlobodan(const std::vector<int>& korisceni, int najvise);
    // The n smallest free numbers in rising order; false (out empty) when fewer are free.
    static bool PrvihNSlobodnih(const std::vector<int>& korisceni, int najvise, int n, std::vector<int>& out);

    // The first serial number of the carpets of an area's direction (zone lower or upper,
    // direction the zone's lower one or not): 1 + the carpets before it. Carpets are numbered
    // through the areas of list 1 in list order; within an area the lower zone, then the upper,
    // in each zone the lower direction first. The area's own carpets count where they stand; a
    // null id (or one not in the list) is a new area after all others. redniBroj: the number of
    // directions holding carpets before it.
    int DajPocetniBrojBamTecaZaNovuOblast(int donjaZona, int donjiPravac, const CId& oblast,
                                          int& redniBroj) const;
    // Moves the areas without carpets to the end of list 1, numbers every carpet on from 1 in
    // that order, stores each area's direction ordinals (of the zone it works on); true when a
    // serial number or ordinal changed. The formwork is open for writing.
    bool PopraviRedosledeBamTecOblastij();
    // Redraws the BAMTEC areas (nacin 1); counted for tests, not stored.
    void OsveziPrikaze(int nacin);
    int DajBrojOsvezavanjaPrikaza() const { return m_nOsvezavanjaPrikaza; }

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        if constexpr (!std::is_const_v<O>) PromenjeniBrojeviPozicija();
        op(o.m_strNaziv) && op(o.m_nRedniBroj) && op(o.m_nKolicina) && op(o.m_strImeGrupe) &&
            op(o.m_strOpis) && op(o.m_strMarka) && op(o.m_dZapremina) &&
            op.Uslov(o.m_nRedniBroj >= 0 && o.m_nKolicina >= 0) && PoljeOblastiBamTec(o, op, verzija) &&
            (verzija < 3 || (op(o.m_nFazaPlanaSecenja) && op.Uslov(o.m_nFazaPlanaSecenja >= 0)));
    }

protected:
    Acad::ErrorStatus subErase(bool erasing) override;

    ZAPIS_NIVOA(COplata, CS4Sadrzalac)

private:
    template <class O, class Op> static bool PoljeOblastiBamTec(O& o, Op& op, int verzija)
    {
        if (verzija >= 2) return op(o.IdoviEntiteta(1));
        if constexpr (!std::is_const_v<O>) o.IdoviEntiteta(1).UkloniSve();
        return true;
    }
    int BrojUListi(int k) const;
    // Brings the used numbers up to list 0: counted again after a change other than members
    // added at the end, else only the new members.
    void PrebrojZauzeteBrojeve() const;
    // The n smallest numbers of 1..najvise from od on that zauzet (indexed by number) lacks.
    static bool PrvihNSlobodnihOd(const std::vector<bool>& zauzet, int najvise, int od, int n,
                                  std::vector<int>& out);

    CString m_strNaziv;
    int m_nRedniBroj = 0;
    int m_nKolicina = 1;
    CString m_strImeGrupe;
    int m_nFazaPlanaSecenja = 0;
    CString m_strOpis;
    CString m_strMarka;
    double m_dZapremina = 0;
    int m_bZaprljaneTablice[evtBrojVrsta] = {0, 0};
    int m_nOsvezavanjaPrikaza = 0;
    // The numbers used by the first m_nPrebrojano members of list 0 as of m_nVerzijaBrojeva of
    // PromenjeniBrojeviPozicija, and the smallest free one (above the range when none is). Kept
    // in memory only.
    mutable std::vector<bool> m_zauzetiBrojevi;
    mutable int m_nPrebrojano = 0;
    mutable int m_nPrviSlobodan = 1;
    mutable unsigned long long m_nVerzijaBrojeva = 0;
};
