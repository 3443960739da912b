// What a command, wizard or conversion makes in the drawing, as data: bar positions for
// formworks, the entities of those positions or of containers already in the drawing (bars,
// series, sections, meshes), entities of model space alone (labels, dimensions) and erasures.
// A dialog previews the plan's own objects and commits the same plan once.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/Id.h"

#include <memory>
#include <vector>

class APozicijaSipke;
class CBaseManager;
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
        // The new ids in the order they were planned.
        std::vector<CId> pozicije;
        std::vector<CId> entiteti;
        explicit operator bool() const { return greska == egNista; }
    };

    CPlanKreiranja();
    CPlanKreiranja(CPlanKreiranja&&) noexcept;
    CPlanKreiranja& operator=(CPlanKreiranja&&) noexcept;
    ~CPlanKreiranja();

    // A new bar position of the formwork; it gets its number when the plan is applied. The
    // index of the planned position.
    int DodajPoziciju(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija);
    // A new bar position that keeps the number given (reserved beforehand); a number outside
    // 1..9999, taken in the formwork or given twice there refuses the plan whole.
    int DodajPozicijuSaBrojem(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija, int broj);
    // A new entity for list `lista` of planned position `pozicija`; null lejer keeps the
    // entity's layer. The index of the planned entity.
    int DodajEntitet(int pozicija, int lista, std::unique_ptr<S4Entity> entitet, const CId& lejer = CId());
    // A new entity for list `lista` of a container of the drawing; a null container puts it
    // in model space alone.
    int DodajEntitet(const CId& vlasnik, int lista, std::unique_ptr<S4Entity> entitet,
                     const CId& lejer = CId());
    // An object or entity of the drawing to erase (with what it owns) before anything is added.
    void Obrisi(const CId& id);

    int BrojPozicija() const;
    // The planned objects, for a preview; null once applied.
    const APozicijaSipke* Pozicija(int i) const;
    int BrojEntiteta() const;
    const S4Entity* Entitet(int i) const;
    bool Prazan() const;

    // Writes the plan under one undo mark of the manager's drawing: the erasures, then the
    // positions of each formwork under their given numbers or else its first free numbers in
    // plan order (the room checked once per formwork), then the entities. The caller keeps nothing of the
    // drawing open that the plan writes. When the plan does not fit whole nothing is written, also in a
    // drawing that records no undo meanwhile; a plan refused before its first addition keeps its objects,
    // else the drawing has taken them and the plan is empty.
    SRezultat Primeni(CBaseManager& mgr);

private:
    struct SPozicija
    {
        CId oplata;
        std::unique_ptr<APozicijaSipke> pozicija;
        // The number kept; 0: the formwork's next free one.
        int broj = 0;
    };
    struct SEntitet
    {
        // A planned position (from 0), else the container of the drawing.
        int pozicija = -1;
        CId vlasnik;
        int lista = 0;
        std::unique_ptr<S4Entity> entitet;
        CId lejer;
    };
    std::vector<SPozicija> m_pozicije;
    std::vector<SEntitet> m_entiteti;
    std::vector<CId> m_brisanja;
};
