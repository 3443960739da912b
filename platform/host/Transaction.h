// A document's transaction manager: objects fetched in a transaction stay open until the
// transaction ends, which closes them.
#pragma once

#include "host/AcDb.h"
#include "host/DbObject.h"

#include <vector>

class AcTransaction
{
private:
    friend class AcDbTransactionManager;
    std::vector<AcDbObject*> m_objects;
};

class AcDbTransactionManager
{
public:
    AcDbTransactionManager() = default;
    AcDbTransactionManager(const AcDbTransactionManager&) = delete;
    AcDbTransactionManager& operator=(const AcDbTransactionManager&) = delete;
    // Ends every transaction still running.
    ~AcDbTransactionManager();

    // Transactions nest; each ends on its own.
    AcTransaction* startTransaction();
    // Closes what the innermost transaction fetched, last first; eNotApplicable without one.
    Acad::ErrorStatus endTransaction();
    int numActiveTransactions() const { return (int)m_transactions.size(); }
    // Opens the object in the innermost transaction; an object the transactions hold already is
    // given again (opened for writing now when asked). eNotApplicable without a
    // transaction, else the open's status.
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                bool openErased = false);

private:
    std::vector<AcTransaction*> m_transactions;
};
