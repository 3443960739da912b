// Legacy drawn bars into bars of the document, built in memory for the creation plan.
#pragma once
#include <memory>

class ASipka;
class ClInstancaBase;
class CPlanKreiranja;
class MapaIdova;
class S3BaseManager;

// An instance becomes a CSipka placing its new position's bar where the instance lay, a
// representative bar a CReprezent with its own geometry and hook sides. The instance's position
// is the planned one the position map names (without one the bar keeps no hooks and no
// placing). Null for another entity, a shape that does not convert, and an instance whose
// shape is not its position's.
std::unique_ptr<ASipka> KonvertujSipku(const ClInstancaBase& stara, S3BaseManager& legacyMgr,
                                       const CPlanKreiranja& plan, const MapaIdova& pozicije);
