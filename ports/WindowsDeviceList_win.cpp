#include "WindowsDeviceList.h"

#include "DiagnosticLog.h"
#include "LogScope.h"

#include <windows.h>
#include <setupapi.h>

#include <memory>

namespace {

// The USB printer class's device interface, as usbprint.sys registers it.
constexpr GUID kUsbPrintInterface = {0x28d78fad, 0x5a12, 0x11d1, {0xae, 0x5b, 0x00, 0x00, 0xf8, 0x03, 0xa8, 0xc2}};

// A REG_MULTI_SZ buffer (UTF-16, each string ended, an empty one last).
QStringList multiString(const std::vector<wchar_t> &buffer)
{
    QStringList strings;
    size_t at = 0;
    while (at < buffer.size() && buffer[at] != L'\0') {
        size_t end = at;
        while (end < buffer.size() && buffer[end] != L'\0')
            ++end;
        strings << QString::fromWCharArray(buffer.data() + at, qsizetype(end - at));
        at = end + 1;
    }
    return strings;
}

QStringList hardwareIds(HDEVINFO set, SP_DEVINFO_DATA *device)
{
    DWORD type = 0;
    DWORD size = 0;
    SetupDiGetDeviceRegistryPropertyW(set, device, SPDRP_HARDWAREID, &type, nullptr, 0, &size);
    if (size == 0) {
        WriteLog("GetAllUsbDevicePath : SetupDiGetDeviceRegistryProperty failed with (%lu)", GetLastError());
        return {};
    }
    // Room for the closing empty string even if the system left it out.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
    if (!SetupDiGetDeviceRegistryPropertyW(set, device, SPDRP_HARDWAREID, &type,
                                           reinterpret_cast<BYTE *>(buffer.data()), size, nullptr)
        || (type != REG_MULTI_SZ && type != REG_SZ)) {
        WriteLog("GetAllUsbDevicePath : SetupDiGetDeviceRegistryProperty failed with (%lu)", GetLastError());
        return {};
    }
    return multiString(buffer);
}

class SystemDeviceList : public WindowsDeviceList
{
public:
    std::vector<UsbPrintInterface> UsbPrintInterfaces() const override
    {
        std::vector<UsbPrintInterface> devices;
        HDEVINFO set = SetupDiGetClassDevsW(&kUsbPrintInterface, nullptr, nullptr,
                                            DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
        if (set == INVALID_HANDLE_VALUE) {
            WriteLog("GetAllUsbDevicePath : SetupDiGetClassDevs failed with (%lu)", GetLastError());
            return devices;
        }
        for (DWORD index = 0;; ++index) {
            SP_DEVICE_INTERFACE_DATA interfaceData {};
            interfaceData.cbSize = sizeof interfaceData;
            if (!SetupDiEnumDeviceInterfaces(set, nullptr, &kUsbPrintInterface, index, &interfaceData)) {
                // ERROR_NO_MORE_ITEMS: the normal end of the list.
                WriteLog("GetAllUsbDevicePath : SetupDiEnumDeviceInterfaces failed with (%lu)", GetLastError());
                break;
            }
            DWORD size = 0;
            SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, nullptr, 0, &size, nullptr);
            if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
                WriteLog("GetAllUsbDevicePath : SetupDiGetDeviceInterfaceDetail failed with (%lu)", GetLastError());
                continue;
            }
            // The detail is a header followed by the path; DWORD-aligned.
            std::vector<DWORD> storage(size / sizeof(DWORD) + 1, 0);
            auto *detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W *>(storage.data());
            detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
            SP_DEVINFO_DATA deviceData {};
            deviceData.cbSize = sizeof deviceData;
            if (!SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, detail, size, nullptr, &deviceData)) {
                WriteLog("GetAllUsbDevicePath : SetupDiGetDeviceInterfaceDetail failed with (%lu)", GetLastError());
                continue;
            }
            const size_t pathChars = (size - offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath)) / sizeof(wchar_t);
            size_t length = 0;
            while (length < pathChars && detail->DevicePath[length] != L'\0')
                ++length;
            UsbPrintInterface device;
            device.devicePath = QString::fromWCharArray(detail->DevicePath, qsizetype(length));
            device.hardwareIds = hardwareIds(set, &deviceData);
            devices.push_back(device);
        }
        SetupDiDestroyDeviceInfoList(set);
        return devices;
    }

    QStringList SerialCommNames() const override
    {
        QStringList names;
        HKEY key = nullptr;
        const LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                                          KEY_QUERY_VALUE, &key);
        if (opened != ERROR_SUCCESS) {
            // Missing until the first serial port appears.
            if (opened != ERROR_FILE_NOT_FOUND)
                WriteLog("DeviceEnumerator::SerialPorts : RegOpenKeyEx failed with (%ld)", opened);
            return names;
        }
        for (DWORD index = 0;; ++index) {
            wchar_t valueName[256];
            DWORD nameChars = DWORD(std::size(valueName));
            wchar_t data[256] = {};
            DWORD dataBytes = sizeof data - sizeof(wchar_t); // always ended
            DWORD type = 0;
            const LONG read = RegEnumValueW(key, index, valueName, &nameChars, nullptr, &type,
                                            reinterpret_cast<BYTE *>(data), &dataBytes);
            if (read == ERROR_NO_MORE_ITEMS)
                break;
            if (read == ERROR_MORE_DATA)
                continue; // no port name is that long
            if (read != ERROR_SUCCESS) {
                WriteLog("DeviceEnumerator::SerialPorts : RegEnumValue failed with (%ld)", read);
                break;
            }
            if (type != REG_SZ)
                continue;
            names << QString::fromWCharArray(data, qsizetype(wcsnlen(data, dataBytes / sizeof(wchar_t))));
        }
        RegCloseKey(key);
        return names;
    }
};

} // namespace

std::shared_ptr<const WindowsDeviceList> SystemWindowsDeviceList()
{
    static const std::shared_ptr<const WindowsDeviceList> list = std::make_shared<SystemDeviceList>();
    return list;
}
