#include "CPortCom.h"
#include "PortFactory.h"
#include "CPortUsb.h"

std::unique_ptr<CPortMng> CreatePortFor(const DEVICE_OPTION &option)
{
    std::unique_ptr<CPortMng> port;
    switch (option.dwInterfaceType) {
    case DEVICE_INTERFACE_USB: port = std::make_unique<CPortUsb>(); break;
    case DEVICE_INTERFACE_SERIAL: port = std::make_unique<CPortCom>(); break;
    default: return nullptr;
    }
    if (!port->SetDeviceOption(option))
        return nullptr;
    return port;
}
