/*
 * Gives a session its port lookup (USB or serial by interface type, null for any other) and the
 * mPOS identifiers current at the time of the call.
 */
#include "SystemPorts.h"

#include "CPortCom.h"
#include "CPortUsb.h"
#include "CWlanConfigSession.h"
#include "DeviceIds.h"

void UseSystemPorts(CWlanConfigSession &session)
{
    session.SetPortResolver([](uint32_t interfaceType) -> CPortMng * {
        switch (interfaceType) {
        case DEVICE_INTERFACE_USB: return CPortUsb::GetInstance();
        case DEVICE_INTERFACE_SERIAL: return CPortCom::GetInstance();
        default: return nullptr;
        }
    });
    session.SetMposIdentifiers(DeviceIds::Current().mposIds);
}
