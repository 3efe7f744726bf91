#include "SystemPorts.h"

#include "CWlanConfigSession.h"
#include "DeviceIds.h"
#include "PortFactory.h"
#include "WlanOptionTexts.h"

void UseSystemPorts(CWlanConfigSession &session)
{
    session.SetPortFactory(CreatePortFor);
    session.SetMposIdentifiers(DeviceIds::Current().mposIds);
    session.SetFieldText(wlan::FieldDisplayText);
}
