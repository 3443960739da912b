// The legacy-data test: whether a drawing holds data of the legacy generation.
#pragma once

class AcDbDatabase;

// True when the named-object dictionary has an entry "DictS3" or "DictS3Id", or a legacy entity
// stands in model space or in a block definition (paper-space layouts are not looked at). A
// null drawing is EntityStore's default one. What cannot be opened counts as not legacy;
// everything opened is closed again.
bool IsLegacyDrawing(AcDbDatabase* database);
