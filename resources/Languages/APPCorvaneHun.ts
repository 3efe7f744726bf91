<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>Keresés folyamatban</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>Talált nyomtatók: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>A(z) %1 IP-címet már a(z) %2 nyomtató használja. Folytatja?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>A(z) %1 átjáró kívül esik a(z) %2 IP-cím alhálózatán (maszk: %3). Folytatja?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>Kérem, várjon</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>%2 bájtból %1 fogadva</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>%1 bájt fogadva</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>%2 bájtból %1 elküldve</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>A mentés megszakadt, mielőtt a teljes konfiguráció elküldésre került: a modul megtartja korábbi konfigurációját.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>A mentés a konfiguráció elküldése után szakadt meg: lehet, hogy a modul már az új konfigurációt tartalmazza. Csatlakozzon újra a kiolvasásához.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>A feltöltés megszakadt: lehet, hogy a modul a tanúsítvány egy részét tartalmazza. Töltse fel újra a tanúsítványt.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>A modul válasza a mentésre elveszett, de a visszaolvasás szerint az új konfigurációt tartalmazza.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>A modul nem erősítette meg a mentést, és nem sikerült visszaolvasni: lehet, hogy az új konfigurációt tartalmazza. Csatlakozzon újra a kiolvasásához.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>LAN-konfiguráció</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>Nyomtató hálózati adatai</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>Böngésző indítása</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-cím:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Alhálózati maszk:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Átjáró:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Portszám:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Hálózati konfiguráció</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>IP-cím kiosztása </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (dinamikus állomáskonfigurációs protokoll)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Átjáró:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portszám</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>Inaktivitási idő</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>Inaktivitási idő:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] mp</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Rendszernév</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>Rendszernév:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Interfész típusa</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SOROS</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>Kommunikációs beállítások</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Adatbitek:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paritás:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbitek:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Átvitelvezérlés:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Jelszó megjelenítése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (speciális)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>WLAN-konfiguráció</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Mentés fájlba</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Tulajdonság</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>Nem sikerült webböngészőt indítani. Nyissa meg kézzel ezt a címet egy böngészőben:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>Nincs jogosultság a(z) %1 eszköz megnyitásához. A(z) „%2” csoport tagjai használhatják: adja hozzá felhasználói fiókját ehhez a csoporthoz, majd jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>Nincs jogosultság a(z) %1 eszköz megnyitásához.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>A módosított WLAN-beállítások nincsenek mentve. Elveti a módosításokat?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>Ezek a nyomtatási sorok még mindig a file:/dev/null eszközre mutatnak: %1
A következő „Csatlakozás” visszaadja az eszközeiket.</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>A modul itt a(z) %1 értéket tárolja, amelyet ez az elem nem fogad el. Változatlanul kerül vissza, amíg meg nem változtatja.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>A modul itt %1 bájtot tárol, többet, mint az elem által elfogadott %2. Az érték változatlanul kerül vissza, amíg meg nem változtatja.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>A félretett nyomtatási sorok listája (%1) nem lett felhasználva: %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>A félretett nyomtatási sorok listája (%1) nem lett felhasználva: %2
Megőrizve itt: %3.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>A program egy másik futása nyomtatási sorokat tett félre: ehhez a művelethez egyetlen nyomtatási sor sem lett áthelyezve.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>A félretett nyomtatási sorok listája (%1) nem írható: %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>Várakozás egy másik keresésre vagy beállításra ezen a számítógépen</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>Egy másik keresés vagy beállítás ezen a számítógépen foglalva tartotta a hálózati portokat. Keressen újra, amikor befejeződött.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>A nyelv váltásához az alkalmazást újra kell indítani. A módosított WLAN-beállítások nincsenek mentve, és elvesznek. Folytatja?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>Más USB-nyomtatók megjelenítése</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Corvane Tool</source>
        <comment>102</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>103</comment>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>Rendszernév</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>Vezetékes</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>Vezeték nélküli</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>A nyelv váltásához az alkalmazást újra kell indítani. Folytatja?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>1. konfiguráció</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>Érvénytelen portszám</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>Biztosan menti a konfigurációt?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>Nem sikerült menteni a hálózati adatokat.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>A RENDSZERNÉV HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>Vezetékes</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>Vezeték nélküli</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>Ez az IP-cím nem használható.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>BSS-információk</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>125</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>BSSID</source>
        <comment>126</comment>
        <translation>BSSID</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>127</comment>
        <translation>WLAN-mód</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>Infrastruktúra</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>ISMERETLEN</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>WEP-64</source>
        <comment>134</comment>
        <translation>WEP-64</translation>
    </message>
    <message>
        <source>WEP-128</source>
        <comment>135</comment>
        <translation>WEP-128</translation>
    </message>
    <message>
        <source>WEP-64/WEP-128</source>
        <comment>136</comment>
        <translation>WEP-64/WEP-128</translation>
    </message>
    <message>
        <source>WPA</source>
        <comment>137</comment>
        <translation>WPA</translation>
    </message>
    <message>
        <source>WPA2</source>
        <comment>138</comment>
        <translation>WPA2</translation>
    </message>
    <message>
        <source>WPA/WPA2</source>
        <comment>139</comment>
        <translation>WPA/WPA2</translation>
    </message>
    <message>
        <source>Configuration #2</source>
        <comment>145</comment>
        <translation>2. konfiguráció</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>Eszközkapcsolat</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>Nincs elérhető port</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>Páros</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>Páratlan</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>Hardveres</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>Hálózati konfiguráció</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>A WLAN-adatok lekérése sikerült.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>Nem sikerült lekérni a WLAN-adatokat.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>A módosítások érvénybe léptek. Indítsa újra a nyomtatót.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>Biztosan menti az új konfigurációt?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>Nem sikerült menteni az új konfigurációt.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>WLAN alapkonfiguráció</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>WLAN-mód</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>Infrastruktúra</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>169</comment>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Wi-Fi Direct</source>
        <comment>170</comment>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message>
        <source>Soft AP</source>
        <comment>171</comment>
        <translation>Soft AP</translation>
    </message>
    <message>
        <source>Channel</source>
        <comment>172</comment>
        <translation>Csatorna</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>Legfeljebb 32 karaktert adjon meg.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>PIN-kód</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>A PIN-kódhoz 4 vagy 8 számjegyet adjon meg.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>WLAN biztonsági konfiguráció</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>Hitelesítés</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>Nyílt rendszer</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>Megosztott kulcs</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <comment>181</comment>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <comment>182</comment>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA-EAP</source>
        <comment>183</comment>
        <translation>WPA-EAP</translation>
    </message>
    <message>
        <source>WPA2-EAP</source>
        <comment>184</comment>
        <translation>WPA2-EAP</translation>
    </message>
    <message>
        <source>Encryption</source>
        <comment>185</comment>
        <translation>Titkosítás</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>WEP-64</source>
        <comment>187</comment>
        <translation>WEP-64</translation>
    </message>
    <message>
        <source>WEP-128</source>
        <comment>188</comment>
        <translation>WEP-128</translation>
    </message>
    <message>
        <source>TKIP</source>
        <comment>189</comment>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>AES</source>
        <comment>190</comment>
        <translation>AES</translation>
    </message>
    <message>
        <source>AES + TKIP</source>
        <comment>191</comment>
        <translation>AES + TKIP</translation>
    </message>
    <message>
        <source>EAP Mode</source>
        <comment>192</comment>
        <translation>EAP-mód</translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <comment>194</comment>
        <translation>EAP-PEAP</translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <comment>195</comment>
        <translation>EAP-TTLS</translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <comment>196</comment>
        <translation>EAP-TLS</translation>
    </message>
    <message>
        <source>EAP-LEAP</source>
        <comment>197</comment>
        <translation>EAP-LEAP</translation>
    </message>
    <message>
        <source>EAP-FAST</source>
        <comment>198</comment>
        <translation>EAP-FAST</translation>
    </message>
    <message>
        <source>PSK Key</source>
        <comment>199</comment>
        <translation>PSK-kulcs</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>EAP-azonosító</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>EAP-jelszó</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>IP-cím konfigurációja</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>IP-cím kiosztása</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>Portszám</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>Rendszerinformációk</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>Firmware-verzió</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>Frissítés dátuma</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>Rendszerkonfiguráció</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>Rendszernév</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>Felhasználói azonosító</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>Felhasználói jelszó</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>Inaktivitási idő (mp)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>Vezeték nélküli frekvencia</translation>
    </message>
    <message>
        <source>2.4GHz</source>
        <comment>224</comment>
        <translation>2.4GHz</translation>
    </message>
    <message>
        <source>5GHz</source>
        <comment>225</comment>
        <translation>5GHz</translation>
    </message>
    <message>
        <source>2.4GHz/5GHz (Priority: 2.4GHz)</source>
        <comment>226</comment>
        <translation>2.4GHz/5GHz (elsőbbség: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (elsőbbség: 5GHz)</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <comment>228</comment>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>TELNET</source>
        <comment>229</comment>
        <translation>TELNET</translation>
    </message>
    <message>
        <source>FTP</source>
        <comment>230</comment>
        <translation>FTP</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>231</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>232</comment>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>SNMP-közösség (olvasás)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>SNMP-közösség (írás)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>SNMP trap-közösség</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>SNMP trap IP-cím</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>Tanúsítvány feltöltése</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>Tanúsítvány típusa</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>Tanúsítványfájl</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>Biztosan feltölti a tanúsítványt?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>Érvénytelen tanúsítvány.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>A tanúsítvány feltöltése sikerült.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>Nem sikerült feltölteni a tanúsítványt.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>Ügyfélkulcs</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>Ügyfél-PEM</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>A PIN-KÓD HOSSZA HIBÁS.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>AZ SSID HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>AZ EAP-AZONOSÍTÓ HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>AZ EAP-JELSZÓ HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>A PSK-KULCS HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>A PSK-KULCS ÉRTÉKE HIBÁS</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>A WEP-64-KULCS HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>A WEP-64-KULCS ÉRTÉKE HIBÁS</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>A WEP-128-KULCS HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>A WEP-128-KULCS ÉRTÉKE HIBÁS</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>A RENDSZERNÉV HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>A FELHASZNÁLÓI AZONOSÍTÓ HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>A FELHASZNÁLÓI JELSZÓ HOSSZA HIBÁS</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>A közösségnév hossza hibás (olvasás)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>A közösségnév hossza hibás (írás)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>A trap IP-cím hossza hibás</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>A TRAP IP-CÍM FORMÁTUMA HIBÁS</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>A trap-közösségnév hossza hibás</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>WEP-64-kulcs</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>WEP-128-kulcs</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>Nem támogatott</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>Nem sikerült lekérni a BSS-információkat.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>NEM TALÁLHATÓ HÁLÓZATI KAPCSOLAT</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>Ez az alhálózati maszk nem használható. Az alhálózati maszk egy vagy több 1-es bitből áll, amelyeket 0-s bitek követnek, például 255.255.255.0.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>A fájl nem létezik.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>Nincs jogosultsága a fájl olvasásához.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>Ez egy mappa vagy eszköz, nem fájl.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>A fájl túl nagy ahhoz, hogy WLAN-konfigurációs fájl legyen.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>A fájl üres.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>A fájlt nem sikerült beolvasni.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>A fájl túl rövid ahhoz, hogy WLAN-konfigurációs fájl legyen.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>A fájl sérült: hiányzik a záró jele.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>A fájl sérült: az ellenőrzőösszege nem egyezik.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>A fájl egy nyomtató hibaválaszát tartalmazza, nem WLAN-konfigurációt.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>A fájl nem tartalmaz WLAN-konfigurációt.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>A mappa nem létezik.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>Nincs jogosultsága írni ebbe a mappába.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>A fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>Nem található beállított gyártótól származó USB-nyomtató. A gyártók USB-azonosítói itt állíthatók be: %1.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (nem felismert)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>Egy nem felismert nyomtatóban lehet, hogy nincs WLAN-modul: kinyomtatná a neki küldött bájtokat.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 4/%2. rész</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>%1 kiválasztása...</translation>
    </message>
</context>
</TS>
