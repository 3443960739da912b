// The host application object of the plug-in.
#pragma once

#include "host/Arx.h"

class CStavrix7App : public AcRxArxApp
{
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override;
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override;
    AcRx::AppRetCode On_kLoadDwgMsg(void* pkt) override;
    AcRx::AppRetCode On_kInvkSubrMsg(void* pkt) override;
    AcRx::AppRetCode On_kPreQuitMsg(void* pkt) override;

    void* GetAppId() const { return m_pAppId; }

private:
    void RegisterForDemandLoad();

    void* m_pAppId = nullptr;
};
