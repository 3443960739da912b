// The base of the entity model's entities: a parent (soft id), a dimension size factor and a
// hidden flag. An entity draws nothing while its drawing's product visibility is off, nor while
// it is hidden unless the hiding command picks entities to reveal, nor while it, its position or
// its formwork is switched invisible.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/AcDbEntity.h"

class ENTITYSTORE_API S4Entity : public TZapisObjekta<AcDbEntity>
{
public:
    ACRX_DECLARE_MEMBERS(S4Entity)

    static constexpr wchar_t kPodklasa[] = L"S4Entity";
    static constexpr unsigned short kVerzija = 1;

    // Kinds of entity (KarakterEntiteta).
    enum EKarakter
    {
        ekInstanca = 1,
        ekReferenca = 2,
        ekSimbol = 3,
    };

    // Told of every entity being erased (its id), after the entity left its parent's list:
    // erases what is left with no entity.
    typedef void (*FnPosleBrisanja)(AcDbDatabase* db, const CId& entitet);
    static FnPosleBrisanja gm_fnPosleBrisanja;

    virtual int TipEntiteta() const = 0;
    virtual int KarakterEntiteta() const = 0;
    // False when the entity's drawing never holds a text: a change of the text styles leaves
    // it as it was.
    virtual bool CrtaTekst() const { return true; }

    CId GetParent() const { return m_idParent; }
    void SetParent(const CId& parent) { m_idParent = parent; }
    double GetKoefVelKote() const { return m_dKoefVelKote; }
    void SetKoefVelKote(double koef) { m_dKoefVelKote = koef; }
    int GetSakriven() const { return m_bSakriven; }
    void SetSakriven(int sakriven) { m_bSakriven = sakriven; }
    // 0 shown, 1 hidden itself, 2 hidden with its parent (the parent object is not visible).
    int StatusSakrivanja() const;
    // Switched invisible with its position or its formwork (an object up the parent chain is
    // not visible); a reference when every entity it labels is.
    bool SakrivenSRoditeljem() const;

    // The step of the hiding command: not running, waiting for a choice, picking to hide,
    // picking to reveal (hidden entities then draw so that they can be picked).
    enum EStatusSakrivanja
    {
        essNeRadi = 0,
        essIzbor = 1,
        essSakrivanje = 2,
        essOtkrivanje = 3,
    };
    // Sets the step; regenerates the product's entities when regen and hidden entities start
    // or stop drawing.
    static void StatusSakrivanja(EStatusSakrivanja status, bool regen);
    static EStatusSakrivanja TekuciStatusSakrivanja() { return gm_eStatusSakrivanja; }

    // Unlocks the drawing's current layer; true when it was locked.
    static bool UnlockCurrentLayer(AcDbDatabase* db);

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_idParent) && op(o.m_dKoefVelKote) && op(o.m_bSakriven);
    }

protected:
    S4Entity() = default;

    // False: the entity itself is switched invisible (whatever the hiding command's step).
    virtual bool SopstvenoVidljiv() const { return true; }
    // The entity's own drawing, while the product is visible.
    virtual Adesk::Boolean Nacrtaj(AcGiWorldDraw*) { return true; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) final;
    // Leaves the parent's entity lists.
    Acad::ErrorStatus subErase(bool erasing) override;

    ZAPIS_NIVOA(S4Entity, TZapisObjekta<AcDbEntity>)

private:
    static EStatusSakrivanja gm_eStatusSakrivanja;

    CId m_idParent;
    double m_dKoefVelKote = 1.0;
    int m_bSakriven = 0;
};

// Regenerates the product's entities of the working drawing (all entities when sve).
// Unlocks the layer an entity is on; true when it was locked and is now unlocked, false for a
// layer the drawing lacks.
ENTITYSTORE_API bool unlock_entity_layer(const AcDbEntity* entity);
ENTITYSTORE_API void RegenEntities(bool sve);
// Regenerates the product's entities of the working drawing whose drawing may hold a text, after
// a change of the text styles.
ENTITYSTORE_API void RegenEntitiesWithTexts();
// How many times RegenEntities ran in this process.
ENTITYSTORE_API int BrojRegenerisanja();
