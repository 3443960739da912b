// Legacy cross-section elements into cross sections of the current model, built in memory for
// the creation plan.
#pragma once

#include "entitystore/PoprecniPresek.h"

#include <memory>
#include <vector>

class AcDbEntity;
class CBaseManager;
class ClElemPPresek;

// The legacy label kind: 1 leaders, 2 ladder, 3 numbers; 0 (no label) is a section without
// one. False for any other kind.
bool DajTipKotiranjaPreseka(int stari, ETipKotiranjaPoprecnogPreseka& novi);
// Copies of the element's section points and of its label points.
std::vector<CTacka> DajTackePreseka(const ClElemPPresek& stari);
std::vector<CTacka> DajTackeKote(const ClElemPPresek& stari);

// A new cross section of the element's points, label, comment, specification flag and display
// answers, placed by the element's matrix, with the document's default dimension style of
// sections; null for a null entity, one of another class or a label kind it cannot map.
std::unique_ptr<CPoprecniPresek> KonvertujPoprecniPresek(const AcDbEntity* stari, CBaseManager& mgr);
