#include "SystemPorts.h"

#include "CPortCom.h"
#include "CPortUsb.h"
#include "CWlanConfigSession.h"
#include "DeviceIds.h"
#include "WlanOptionTexts.h"

CPortMng *SystemPort(uint32_t interfaceType)
{
    switch (interfaceType) {
    case DEVICE_INTERFACE_USB: return CPortUsb::GetInstance();
    case DEVICE_INTERFACE_SERIAL: return CPortCom::GetInstance();
    default: return nullptr;
    }
}

void UseSystemPorts(CWlanConfigSession &session)
{
    session.SetPortResolver(SystemPort);
    session.SetMposIdentifiers(DeviceIds::Current().mposIds);
    session.SetFieldText(wlan::FieldDisplayText);
}
