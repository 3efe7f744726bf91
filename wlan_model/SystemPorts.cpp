/*
 * Connects the WLAN configuration code to the machine it runs on. It gives a session its port
 * factory, mPOS identifiers and field texts, builds the device enumerator, and reads additional
 * ports from the environment.
 */
#include "SystemPorts.h"

#include "CWlanConfigSession.h"
#include "DeviceEnumerator.h"
#include "DeviceIds.h"
#include "DeviceNodes.h"
#include "DiagnosticLog.h"
#include "PortFactory.h"
#include "Preferences.h"
#include "WlanOptionTexts.h"

void UseSystemPorts(CWlanConfigSession &session)
{
    session.SetPortFactory(CreatePortFor);
    session.SetMposIdentifiers(DeviceIds::Current().mposIds);
    session.SetFieldText(wlan::FieldDisplayText);
}

std::shared_ptr<DeviceEnumerator> SystemDeviceEnumerator(const QString &sysRoot)
{
#ifdef _WIN32
    // Windows lists its devices from SetupAPI and the serial device map.
    Q_UNUSED(sysRoot);
    auto enumerator = std::make_shared<DeviceEnumerator>();
#else
    auto enumerator = std::make_shared<DeviceEnumerator>(sysRoot);
#endif
    enumerator->SetShowHiddenQuery([] {
        // The preference is read inside the callback, so a changed setting counts at the next
        // query without a new enumerator.
        return ReadPreferenceInt(QLatin1String(PREFERENCE_HIDDEN_USB), 0) > 0;
    });
    return enumerator;
}

QStringList ExtraSerialPortsFromEnvironment()
{
    QStringList ports;
    // Empty parts are skipped: "a::b:" gives a and b, and an unset variable gives no ports.
    for (const QString &port : qEnvironmentVariable("CORVANE_EXTRA_SERIAL_PORTS").split(u':', Qt::SkipEmptyParts)) {
        // A refused entry is logged and the remaining ones are still looked at.
        if (devicenodes::IsPseudoTerminalNode(port))
            ports << port;
        else
            WriteLog("ExtraSerialPortsFromEnvironment : CORVANE_EXTRA_SERIAL_PORTS: %s is no pseudo-terminal, not offered",
                     qUtf8Printable(port));
    }
    return ports;
}
