// The notification clients of a page or layout object, called in registration order.
#pragma once

#include "coresvc/OCArray.h"

// true appends the client (twice when registered twice), false removes its first entry.
template <class T> void gfnRegisterClient(OCArray<T*>& clients, T* client, bool add)
{
    if (add)
    {
        clients.Add(client);
        return;
    }
    for (INT_PTR i = 0; i < clients.GetSize(); ++i)
        if (clients[i] == client)
        {
            clients.RemoveAt(i);
            return;
        }
}
