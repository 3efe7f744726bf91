#include "LanNetworkBackend.h"

#include "CQELNetworkClient.h"

namespace {

class NetworkClientBackend : public LanNetworkBackend
{
public:
    bool InitLocalNetworkInterface() override { return client().InitLocalNetworkInterface(); }
    int GetPrinterNetworkAddress() override { return client().GetPrinterNetworkAddress(); }
    void ClearPrinterTables() override { client().ClearPrinterTables(); }
    int SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType) override
    {
        return client().SearchPrinter(nLocalNetworkInterface, nPrinterNetworkType);
    }
    int CopyEthernetInfo(EthernetInfoMap &destination) override { return client().CopyEthernetInfo(destination); }
    int CopyWLanInfo(WLanInfoMap &destination) override { return client().CopyWLanInfo(destination); }
    bool SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType, const char *pData,
                        int nDataLength) override
    {
        return client().SetCorvaneInfo(nLocalNetworkInterface, nPrinterNetworkType, pData, nDataLength);
    }

private:
    static CQELNetworkClient &client() { return CQELNetworkClient::GetInstance(); }
};

} // namespace

LanNetworkBackend *DefaultLanNetworkBackend()
{
    static NetworkClientBackend backend;
    return &backend;
}
