<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>Gefundene Drucker: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>Die IP-Adresse %1 wird bereits vom Drucker %2 verwendet. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>Das Gateway %1 liegt außerhalb des Subnetzes der IP-Adresse %2 (Maske %3). Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>%1 von %2 Bytes empfangen</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>%1 Bytes empfangen</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>%1 von %2 Bytes gesendet</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>Das Speichern wurde abgebrochen, bevor die ganze Konfiguration gesendet war: Das Modul behält seine bisherige Konfiguration.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>Das Speichern wurde abgebrochen, nachdem die Konfiguration gesendet war: Das Modul hat die neue Konfiguration möglicherweise übernommen. Verbinden Sie erneut, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>Das Hochladen wurde abgebrochen: Das Modul hat möglicherweise einen Teil des Zertifikats. Laden Sie das Zertifikat erneut hoch.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>Die Antwort des Moduls auf das Speichern ging verloren, doch das Zurücklesen zeigt, dass es die neue Konfiguration enthält.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>Das Modul hat das Speichern nicht bestätigt und konnte nicht zurückgelesen werden: Es enthält möglicherweise die neue Konfiguration. Verbinden Sie erneut, um sie zu lesen.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>LAN-Konfiguration</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>Netzwerkinformationen des Druckers</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>Browser starten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Portnummer:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>IP-Adresszuweisung </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (Dynamic Host Configuration Protocol)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>Inaktivitätszeit</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>Inaktivitätszeit:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] Sek.</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>Systemname:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SERIELL</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>Kommunikationseinstellungen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Datenbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flusssteuerung:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Kennwort anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (Erweitert)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>WLAN-Konfiguration</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Adresse von Hand in einem Browser:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>Keine Berechtigung, das Gerät %1 zu öffnen. Es steht den Mitgliedern der Gruppe „%2“ offen: Fügen Sie Ihr Benutzerkonto dieser Gruppe hinzu und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>Keine Berechtigung, das Gerät %1 zu öffnen.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>Die geänderten WLAN-Einstellungen wurden nicht gespeichert. Möchten Sie die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>Diese Druckwarteschlangen stehen noch auf file:/dev/null: %1
Beim nächsten „Verbinden“ erhalten sie ihre Geräte zurück.</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>Das Modul enthält hier %1, einen Wert, den dieses Element nicht annimmt. Er wird unverändert zurückgeschrieben, solange Sie ihn nicht ändern.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>Das Modul enthält hier %1 Bytes, mehr als die %2, die dieses Element annimmt. Der Wert wird unverändert zurückgeschrieben, solange Sie ihn nicht ändern.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>Die Liste der beiseitegestellten Druckwarteschlangen (%1) wurde nicht verwendet: %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>Die Liste der beiseitegestellten Druckwarteschlangen (%1) wurde nicht verwendet: %2
Sie ist als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>Ein anderer Lauf des Programms hat Druckwarteschlangen beiseitegestellt: Für diesen Austausch wurde keine Druckwarteschlange verschoben.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>Die Liste der beiseitegestellten Druckwarteschlangen (%1) konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>Warte auf eine andere Suche oder Einstellung auf diesem PC</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>Eine andere Suche oder Einstellung auf diesem PC hat die Netzwerkports belegt. Suchen Sie erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>Zum Wechseln der Sprache muss die Anwendung neu gestartet werden. Die geänderten WLAN-Einstellungen wurden nicht gespeichert und gehen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>Andere USB-Drucker anzeigen</translation>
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
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>Kabelgebunden</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>Drahtlos</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>Zum Wechseln der Sprache muss die Anwendung neu gestartet werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>Konfiguration #1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>Ungültige Portnummer</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>Möchten Sie die Konfiguration wirklich speichern?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>Die Netzwerkeinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES SYSTEMNAMENS</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>Kabelgebunden</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>Drahtlos</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>Diese IP-Adresse kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>BSS-Informationen</translation>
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
        <translation>WLAN-Modus</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>Infrastruktur</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>Keine</translation>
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
        <translation>Konfiguration #2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>Keine Anschlüsse verfügbar</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>Die WLAN-Informationen wurden erfolgreich abgerufen.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>Die WLAN-Informationen konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>Die Änderungen wurden übernommen. Bitte starten Sie den Drucker neu.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>Möchten Sie die neue Konfiguration wirklich speichern?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>Die neue Konfiguration konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>WLAN-Grundkonfiguration</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>WLAN-Modus</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>Infrastruktur</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>169</comment>
        <translation>Ad-hoc</translation>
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
        <translation>Kanal</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>Geben Sie bis zu 32 Zeichen ein.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>Geben Sie für den PIN-Code 4 oder 8 Ziffern ein.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>WLAN-Sicherheitskonfiguration</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>Offenes System</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>Gemeinsamer Schlüssel</translation>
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
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>Keine</translation>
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
        <translation>EAP-Modus</translation>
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
        <translation>PSK-Schlüssel</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>EAP-ID</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>EAP-Kennwort</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>IP-Adresskonfiguration</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>IP-Adresszuweisung</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>Aktualisierungsdatum</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>Benutzerkennwort</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>Inaktivitätszeit (Sek.)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>Funkfrequenz</translation>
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
        <translation>2.4GHz/5GHz (Priorität: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (Priorität: 5GHz)</translation>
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
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>SNMP-Community (Lesen)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>SNMP-Community (Schreiben)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>SNMP-Trap-Community</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>SNMP-Trap-IP-Adresse</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>Zertifikat hochladen</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>Zertifikattyp</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>Zertifikatdatei</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>Möchten Sie das Zertifikat wirklich hochladen?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>Ungültiges Zertifikat.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>Das Zertifikat wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>Das Zertifikat konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>Client-Schlüssel</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>Client-PEM</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES PIN-CODES.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>FEHLER: UNGÜLTIGE SSID-LÄNGE</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DER EAP-ID</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES EAP-KENNWORTS</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES PSK-SCHLÜSSELS</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>FEHLER: UNGÜLTIGER WERT IM PSK-SCHLÜSSEL</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES WEP-64-SCHLÜSSELS</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>FEHLER: UNGÜLTIGER WERT IM WEP-64-SCHLÜSSEL</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES WEP-128-SCHLÜSSELS</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>FEHLER: UNGÜLTIGER WERT IM WEP-128-SCHLÜSSEL</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES SYSTEMNAMENS</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DER BENUTZER-ID</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>FEHLER: UNGÜLTIGE LÄNGE DES BENUTZERKENNWORTS</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>Fehler: ungültige Länge des Community-Namens (Lesen)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>Fehler: ungültige Länge des Community-Namens (Schreiben)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>Fehler: ungültige Länge der Trap-IP-Adresse</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>FEHLER: UNGÜLTIGES FORMAT DER TRAP-IP-ADRESSE</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>Fehler: ungültige Länge des Trap-Community-Namens</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>WEP-64-Schlüssel</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>WEP-128-Schlüssel</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>Die BSS-Informationen konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>KEINE NETZWERKVERBINDUNG GEFUNDEN</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>Diese Subnetzmaske kann nicht verwendet werden. Eine Subnetzmaske besteht aus einem oder mehreren 1-Bits, gefolgt von 0-Bits, zum Beispiel 255.255.255.0.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>Dies ist ein Ordner oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>Die Datei ist für eine WLAN-Konfigurationsdatei zu groß.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>Die Datei ist für eine WLAN-Konfigurationsdatei zu kurz.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>Die Datei ist beschädigt: Ihr Endezeichen fehlt.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>Die Datei ist beschädigt: Ihre Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>Die Datei enthält eine Fehlerantwort eines Druckers, keine WLAN-Konfiguration.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>Die Datei enthält keine WLAN-Konfiguration.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>Der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>Sie haben keine Berechtigung, in diesen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>Es wurde kein USB-Drucker eines konfigurierten Herstellers gefunden. Die USB-Kennungen der Hersteller werden in %1 konfiguriert.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (nicht erkannt)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>Ein nicht erkannter Drucker hat möglicherweise kein WLAN-Modul: Er würde die an ihn gesendeten Bytes drucken.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 Teil %2 von 4</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>%1 auswählen...</translation>
    </message>
</context>
</TS>
