// What a command, wizard or conversion makes in the drawing, as data: bar positions for
// formworks, the entities of those positions or of containers already in the drawing (bars,
// series, sections, meshes), entities of model space alone (labels, dimensions) and erasures.
// A dialog previews the plan's own objects and commits the same plan once.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/Id.h"

#include <functional>
#include <memory>
#include <vector>

class APozicijaSipke;
class CBaseManager;
class COplata;
class CPozicijaMreze;
class S4Object;
class S4Entity;

class ENTITYSTORE_API CPlanKreiranja
{
public:
    enum EGreska
    {
        egNista = 0,
        // A formwork has no room for its new positions (list or free numbers).
        egNemaMesta,
        // A formwork or container is missing or refused the open, or refused what was added.
        egOdbijeno,
    };

    struct SRezultat
    {
        EGreska greska = egNista;
        // The new ids in the order they were planned (bar and mesh positions together).
        std::vector<CId> oplate;
        std::vector<CId> pozicije;
        std::vector<CId> entiteti;
        explicit operator bool() const { return greska == egNista; }
    };

    CPlanKreiranja();
    CPlanKreiranja(CPlanKreiranja&&) noexcept;
    CPlanKreiranja& operator=(CPlanKreiranja&&) noexcept;
    ~CPlanKreiranja();

    // A new formwork of the document, with the name, number and quantity it is given; planned
    // positions name it by the index answered.
    int DodajOplatu(std::unique_ptr<COplata> oplata);
    // A new bar position of the formwork; it gets its number when the plan is applied: the
    // wished one (from 1) when the formwork and the plan leave it free, else the first free
    // one. The index of the planned position.
    int DodajPoziciju(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija, int zeljeniBroj = 0);
    // A new bar position that keeps the number given (reserved beforehand); a number outside
    // 1..9999, taken in the formwork or given twice there refuses the plan whole.
    int DodajPozicijuSaBrojem(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija, int broj);
    // The same for planned formwork `oplata`.
    int DodajPozicijuNoveOplate(int oplata, std::unique_ptr<APozicijaSipke> pozicija, int zeljeniBroj = 0);
    // A new mesh position of the formwork, numbered as a bar position is among the mesh
    // positions; its meshes are entities planned for it by its index, which bar positions share.
    int DodajPozicijuMreze(const CId& oplata, std::unique_ptr<CPozicijaMreze> pozicija, int zeljeniBroj = 0);
    int DodajPozicijuMrezeNoveOplate(int oplata, std::unique_ptr<CPozicijaMreze> pozicija,
                                     int zeljeniBroj = 0);
    // Whether one more bar (mesh) position fits the formwork beside those planned for it: a
    // formwork of the drawing (read with the manager) or a planned one.
    bool ImaMestaZaPoziciju(CBaseManager& mgr, const CId& oplata, bool mreza = false) const;
    bool ImaMestaZaPozicijuNoveOplate(int oplata, bool mreza = false) const;
    // How many more bar (mesh) positions, at most `najvise`, fit the formwork beside those
    // planned for it: a formwork of the drawing, or planned formwork `novaOplata` (from 0).
    // The room is asked a logarithmic number of times, for converters that plan many.
    int MestaZaPozicije(CBaseManager& mgr, const CId& oplata, int novaOplata, bool mreza, int najvise) const;
    // A new entity for list `lista` of planned position `pozicija`; null lejer keeps the
    // entity's layer. The index of the planned entity.
    int DodajEntitet(int pozicija, int lista, std::unique_ptr<S4Entity> entitet, const CId& lejer = CId());
    // A new entity for list `lista` of a container of the drawing; a null container puts it
    // in model space alone.
    int DodajEntitet(const CId& vlasnik, int lista, std::unique_ptr<S4Entity> entitet,
                     const CId& lejer = CId());
    // Planned entity `entitet` names planned entity `imenovani`, planned before it: its new id
    // is given to `postavi` before `entitet` is added. False for indices that do not fit.
    using FnImenuj = std::function<void(S4Entity&, const CId&)>;
    bool ImenujEntitet(int entitet, int imenovani, FnImenuj postavi);
    // An object or entity of the drawing to erase (with what it owns) before anything is added.
    void Obrisi(const CId& id);

    int BrojOplata() const;
    int BrojPozicija() const;
    // The planned objects, for a preview; null once applied (and for a position of the other
    // kind).
    const APozicijaSipke* Pozicija(int i) const;
    const CPozicijaMreze* PozicijaMreze(int i) const;
    int BrojEntiteta() const;
    const S4Entity* Entitet(int i) const;
    // A preview may move a planned entity it draws and then drops the plan.
    S4Entity* Entitet(int i);
    // The planned position (from 0) an entity belongs to, -1 for a container of the drawing.
    int PozicijaEntiteta(int i) const;
    // For a caller that takes part of what an engine planned: entity i is dropped now and gets a
    // null id in the result; another layer for entity i.
    void Izostavi(int i);
    void PostaviLejer(int i, const CId& lejer);
    // Planned entity i moves to list `lista` of planned position `pozicija`, joining the end of
    // that list: it becomes the plan's last entity, whose index is answered, and index i is left
    // empty (a null id in the result). -1, nothing moved, for indices that do not fit or an entity
    // another one names. A planned position is dropped with its entities; a null id in the result.
    int PremestiEntitet(int i, int pozicija, int lista);
    void IzostaviPoziciju(int i);
    bool Prazan() const;

    // Writes the plan under one undo mark of the manager's drawing: the erasures, then the new
    // formworks, then the positions of each formwork under their numbers in plan order (the
    // room checked once per formwork), then the entities. The caller keeps nothing of the drawing open that
    // the plan writes. When the plan does not fit whole nothing is written, also in a drawing
    // that records no undo meanwhile; a plan refused before its first addition keeps its
    // objects, else the drawing has taken them and the plan is empty.
    SRezultat Primeni(CBaseManager& mgr);

private:
    struct SPozicija
    {
        // A formwork of the drawing, else planned formwork novaOplata.
        CId oplata;
        int novaOplata = -1;
        std::unique_ptr<S4Object> pozicija;
        bool mreza = false;
        int zeljeniBroj = 0;
        // The number is kept or the plan refused.
        bool zadrzan = false;
    };
    struct SImenovanje
    {
        int imenovani;
        FnImenuj postavi;
    };
    struct SEntitet
    {
        // A planned position (from 0), else the container of the drawing.
        int pozicija = -1;
        CId vlasnik;
        int lista = 0;
        std::unique_ptr<S4Entity> entitet;
        CId lejer;
        std::vector<SImenovanje> imenovanja;
    };
    int DodajPozicijuU(const CId& oplata, int novaOplata, std::unique_ptr<S4Object> pozicija, bool mreza,
                       int zeljeniBroj);
    int BrojPlaniranih(const CId& oplata, int novaOplata, bool mreza) const;
    // The numbers of the positions of a kind planned for a formwork (by their indices), the
    // formwork's room checked; false when they do not fit.
    bool Numerisi(const COplata& oplata, const std::vector<size_t>& njene, bool mreza,
                  std::vector<int>& brojevi) const;

    std::vector<std::unique_ptr<COplata>> m_oplate;
    std::vector<SPozicija> m_pozicije;
    std::vector<SEntitet> m_entiteti;
    std::vector<CId> m_brisanja;
};
