// Block references that hold the product's entities: the reports see only model space, so such
// entities stay out of them until the references are exploded.
#pragma once

#include "entitystore/EntityStoreApi.h"

class AcDbDatabase;

// Whether model space of the drawing (the default drawing for null) holds a block reference whose
// block holds an entity of the product.
ENTITYSTORE_API bool HasS4BlockRefs(AcDbDatabase* db);
// Replaces every such reference by copies of its block's entities placed by its transform: a copy
// of a product entity takes the place of the original in its container's list. The reference is
// erased; the block stays. The number of references exploded.
ENTITYSTORE_API int ExplodeS4BlockRefs(AcDbDatabase* db);
