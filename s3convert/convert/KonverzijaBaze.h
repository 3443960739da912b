// The conversion of one legacy drawing, and the erasing of its legacy data afterwards.
#pragma once

class AcDbDatabase;
class AProgressController;
class CKonvertorPropisa;
class CKonvGreske;

// Converts the legacy data of the legacy drawing into the target one (null: EntityStore's
// default drawing) in one transaction; true only when every object was converted. Null
// converter, progress or report: local ones, no progress display.
bool KonvertujBazu(AcDbDatabase* legacy, AcDbDatabase* cilj, bool commitSaRezultatom,
                   CKonvertorPropisa* konvertor, AProgressController* progres, CKonvGreske* izvestaj);

// Erases every legacy entity (model space and block definitions), every legacy object of
// "DictS3" and "DictS3Id" and the two dictionaries themselves; null is the default drawing.
// Always true.
bool ObrisiLegacyPodatke(AcDbDatabase* database);
