<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>Znalezione drukarki: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>Adres IP %1 jest już używany przez drukarkę %2. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>Brama %1 leży poza podsiecią adresu IP %2 (maska %3). Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>Odebrano %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>Odebrano %1 bajtów</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>Wysłano %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>Zapis anulowano, zanim wysłano całą konfigurację: moduł zachowuje poprzednią konfigurację.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>Zapis anulowano po wysłaniu konfiguracji: moduł może zawierać nową konfigurację. Połącz ponownie, aby ją odczytać.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>Przesyłanie anulowano: moduł może zawierać część certyfikatu. Prześlij certyfikat ponownie.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>Odpowiedź modułu na zapis została utracona, ale ponowny odczyt pokazuje, że zawiera on nową konfigurację.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>Moduł nie potwierdził zapisu i nie można go było ponownie odczytać: może zawierać nową konfigurację. Połącz ponownie, aby ją odczytać.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>Konfiguracja LAN</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>Informacje sieciowe drukarki</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>Otwórz przeglądarkę</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numer portu:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>Przydzielanie adresu IP </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (protokół dynamicznej konfiguracji hosta)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>Czas bezczynności</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>Czas bezczynności:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] s</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nazwa systemu</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>Nazwa systemu:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ interfejsu</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SZEREGOWY</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>Ustawienia komunikacji</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Szybkość transmisji:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bity danych:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parzystość:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bity stopu:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Sterowanie przepływem:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (zaawansowane)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>Konfiguracja WLAN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>Nie można uruchomić przeglądarki internetowej. Otwórz ten adres ręcznie w przeglądarce:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>Brak uprawnień do otwarcia urządzenia %1. Dostęp do niego mają członkowie grupy „%2”: dodaj swoje konto użytkownika do tej grupy, a następnie zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>Brak uprawnień do otwarcia urządzenia %1.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>Zmienione ustawienia WLAN nie zostały zapisane. Czy chcesz odrzucić zmiany?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>Te kolejki wydruku nadal wskazują na file:/dev/null: %1
Przy następnym „Połącz” odzyskają swoje urządzenia.</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>Moduł zawiera tutaj %1 – wartość, której ten element nie przyjmuje. Zostanie odesłana bez zmian, dopóki jej nie zmienisz.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>Moduł zawiera tutaj %1 bajtów, więcej niż %2 przyjmowanych przez ten element. Wartość zostanie odesłana bez zmian, dopóki jej nie zmienisz.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>Lista odsuniętych kolejek wydruku (%1) nie została użyta: %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>Lista odsuniętych kolejek wydruku (%1) nie została użyta: %2
Zachowano ją jako %3.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>Inne uruchomienie programu odsunęło kolejki wydruku: dla tej wymiany nie przeniesiono żadnej kolejki wydruku.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>Nie można zapisać listy odsuniętych kolejek wydruku (%1): %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>Oczekiwanie na inne wyszukiwanie lub ustawianie na tym komputerze</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>Inne wyszukiwanie lub ustawianie na tym komputerze zajmowało porty sieciowe. Wyszukaj ponownie po jego zakończeniu.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>Aby zmienić język, aplikacja musi zostać uruchomiona ponownie. Zmienione ustawienia WLAN nie zostały zapisane i zostaną utracone. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>Pokaż inne drukarki USB</translation>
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
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>Nazwa systemu</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>Przewodowa</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>Bezprzewodowa</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>Aby zmienić język, należy ponownie uruchomić aplikację. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>Konfiguracja nr 1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>Nieprawidłowy numer portu</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>Czy na pewno zapisać konfigurację?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>Nie udało się zapisać informacji o sieci.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>BŁĄD DŁUGOŚCI NAZWY SYSTEMU</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>Przewodowa</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>Bezprzewodowa</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>Nie można użyć tego adresu IP.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>Informacje o BSS</translation>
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
        <translation>Tryb WLAN</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>Infrastruktura</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>NIEZNANY</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>Brak</translation>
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
        <translation>Konfiguracja nr 2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>Połączenie z urządzeniem</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>Brak dostępnych portów</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>Parzysta</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>Nieparzysta</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>Sprzętowa</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>Pomyślnie pobrano informacje o WLAN.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>Nie udało się pobrać informacji o WLAN.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>Zmiany zostały zastosowane. Uruchom ponownie drukarkę.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>Czy na pewno zapisać nową konfigurację?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>Nie udało się zapisać nowej konfiguracji.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>Podstawowa konfiguracja WLAN</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>Tryb WLAN</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>Infrastruktura</translation>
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
        <translation>Kanał</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>Wprowadź maksymalnie 32 znaki.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>Wprowadź 4 lub 8 cyfr kodu PIN.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>Konfiguracja zabezpieczeń WLAN</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>System otwarty</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>Klucz współdzielony</translation>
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
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>Brak</translation>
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
        <translation>Tryb EAP</translation>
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
        <translation>Klucz PSK</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>Identyfikator EAP</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>Hasło EAP</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>Konfiguracja adresu IP</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>Przydzielanie adresu IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>Data aktualizacji</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>Konfiguracja systemu</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>Nazwa systemu</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>Identyfikator użytkownika</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>Hasło użytkownika</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>Czas bezczynności (s)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>Częstotliwość radiowa</translation>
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
        <translation>2.4GHz/5GHz (priorytet: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (priorytet: 5GHz)</translation>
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
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>Społeczność SNMP (odczyt)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>Społeczność SNMP (zapis)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>Społeczność pułapek SNMP</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>Adres IP pułapek SNMP</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>Przesyłanie certyfikatu</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>Typ certyfikatu</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>Plik certyfikatu</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>Czy na pewno przesłać certyfikat?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>Nieprawidłowy certyfikat.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>Certyfikat został przesłany.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>Nie udało się przesłać certyfikatu.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>Klucz klienta</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>PEM klienta</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>BŁĄD DŁUGOŚCI KODU PIN.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>BŁĄD DŁUGOŚCI SSID</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>BŁĄD DŁUGOŚCI IDENTYFIKATORA EAP</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>BŁĄD DŁUGOŚCI HASŁA EAP</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>BŁĄD DŁUGOŚCI KLUCZA PSK</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>BŁĘDNA WARTOŚĆ KLUCZA PSK</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>BŁĄD DŁUGOŚCI KLUCZA WEP-64</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>BŁĘDNA WARTOŚĆ KLUCZA WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>BŁĄD DŁUGOŚCI KLUCZA WEP-128</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>BŁĘDNA WARTOŚĆ KLUCZA WEP-128</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>BŁĄD DŁUGOŚCI NAZWY SYSTEMU</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>BŁĄD DŁUGOŚCI IDENTYFIKATORA UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>BŁĄD DŁUGOŚCI HASŁA UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>Błąd długości nazwy społeczności (odczyt)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>Błąd długości nazwy społeczności (zapis)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>Błąd długości adresu IP pułapek</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>BŁĘDNY FORMAT ADRESU IP PUŁAPEK</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>Błąd długości nazwy społeczności pułapek</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>Klucz WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>Klucz WEP-128</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>Nie udało się pobrać informacji o BSS.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>NIE ZNALEZIONO POŁĄCZENIA SIECIOWEGO</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>Nie można użyć tej maski podsieci. Maska podsieci składa się z jednego lub więcej bitów 1, po których następują bity 0, na przykład 255.255.255.0.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>Brak uprawnień do odczytu pliku.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>To jest folder lub urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>Plik jest za duży jak na plik konfiguracji WLAN.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>Plik jest za krótki jak na plik konfiguracji WLAN.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>Plik jest uszkodzony: brak znacznika końca.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>Plik jest uszkodzony: suma kontrolna się nie zgadza.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>Plik zawiera odpowiedź drukarki o błędzie, a nie konfigurację WLAN.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>Plik nie zawiera konfiguracji WLAN.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>Brak uprawnień do zapisu w tym folderze.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>Nie znaleziono drukarki USB skonfigurowanego producenta. Identyfikatory USB producentów konfiguruje się w %1.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (nierozpoznana)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>Nierozpoznana drukarka może nie mieć modułu WLAN: wydrukowałaby wysłane do niej bajty.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 część %2 z 4</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>Wybierz %1...</translation>
    </message>
</context>
</TS>
