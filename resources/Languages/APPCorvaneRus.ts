<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>Идёт поиск</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>Найдено принтеров: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>IP-адрес %1 уже используется принтером %2. Продолжить?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>Шлюз %1 находится вне подсети IP-адреса %2 (маска %3). Продолжить?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>Получено %1 из %2 байт</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>Получено %1 байт</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>Отправлено %1 из %2 байт</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>Сохранение отменено до отправки всей конфигурации: модуль сохраняет прежнюю конфигурацию.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>Сохранение отменено после отправки конфигурации: модуль, возможно, содержит новую конфигурацию. Подключитесь снова, чтобы прочитать её.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>Загрузка отменена: модуль, возможно, содержит часть сертификата. Загрузите сертификат ещё раз.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>Ответ модуля на сохранение потерян, но повторное чтение показывает, что он содержит новую конфигурацию.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>Модуль не подтвердил сохранение, и его не удалось прочитать: возможно, он содержит новую конфигурацию. Подключитесь снова, чтобы прочитать её.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>Настройка LAN</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>Сетевые параметры принтера</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Шлюз:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Номер порта:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Настройка сети</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>Назначение IP-адреса </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (протокол динамической настройки узла)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Шлюз:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>Время бездействия</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>Время бездействия:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] с</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Имя системы</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>Имя системы:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>ПОСЛЕДОВАТЕЛЬНЫЙ</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>Параметры связи</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Скорость (бод):</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Чётность:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (дополнительно)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>Настройка WLAN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>Не удалось запустить веб-браузер. Откройте этот адрес в браузере вручную:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>Нет прав на открытие устройства %1. Оно доступно членам группы «%2»: добавьте свою учётную запись в эту группу и войдите в систему заново.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>Нет прав на открытие устройства %1.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>Изменённые настройки WLAN не сохранены. Отменить изменения?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>Эти очереди печати всё ещё направлены на file:/dev/null: %1
При следующем «Подключить» им будут возвращены их устройства.</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>Модуль хранит здесь %1 — значение, которое этот элемент не принимает. Оно будет возвращено без изменений, пока вы его не измените.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>Модуль хранит здесь %1 байт — больше, чем %2, которые принимает этот элемент. Значение будет возвращено без изменений, пока вы его не измените.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>Список отодвинутых очередей печати (%1) не использован: %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>Список отодвинутых очередей печати (%1) не использован: %2
Он сохранён как %3.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>Другой запуск программы отодвинул очереди печати: для этого обмена ни одна очередь печати не перемещена.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>Не удалось записать список отодвинутых очередей печати (%1): %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>Ожидание другого поиска или настройки на этом ПК</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>Другой поиск или настройка на этом ПК занимали сетевые порты. Повторите поиск после их завершения.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>Для смены языка приложение необходимо перезапустить. Изменённые настройки WLAN не сохранены и будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>Показать другие USB-принтеры</translation>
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
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>Имя системы</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>Проводной</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>Беспроводной</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>Для смены языка необходимо перезапустить приложение. Продолжить?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>Конфигурация № 1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>Недопустимый номер порта</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>Сохранить конфигурацию?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>Не удалось сохранить сетевые параметры.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>ОШИБКА ДЛИНЫ ИМЕНИ СИСТЕМЫ</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>Проводной</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>Беспроводной</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>Этот IP-адрес нельзя использовать.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>Информация о BSS</translation>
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
        <translation>Режим WLAN</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>Инфраструктура</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>НЕИЗВЕСТНО</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>Нет</translation>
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
        <translation>Конфигурация № 2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>Нет доступных портов</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>Настройка сети</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>Сведения о WLAN успешно получены.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>Не удалось получить сведения о WLAN.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>Изменения применены. Перезапустите принтер.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>Сохранить новую конфигурацию?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>Не удалось сохранить новую конфигурацию.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>Основные параметры WLAN</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>Режим WLAN</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>Инфраструктура</translation>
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
        <translation>Канал</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>Введите не более 32 символов.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>Введите 4 или 8 цифр PIN-кода.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>Параметры безопасности WLAN</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>Проверка подлинности</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>Открытая система</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>Общий ключ</translation>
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
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>Нет</translation>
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
        <translation>Режим EAP</translation>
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
        <translation>Ключ PSK</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>Идентификатор EAP</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>Пароль EAP</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>Настройка IP-адреса</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>Назначение IP-адреса</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>Номер порта</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>Версия микропрограммы</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>Дата обновления</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>Имя системы</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>Идентификатор пользователя</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>Пароль пользователя</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>Время бездействия (с)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>Частотный диапазон</translation>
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
        <translation>2.4GHz/5GHz (приоритет: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (приоритет: 5GHz)</translation>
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
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>Включено</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>Сообщество SNMP (чтение)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>Сообщество SNMP (запись)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>Сообщество ловушек SNMP</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>IP-адрес ловушек SNMP</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>Загрузка сертификата</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>Тип сертификата</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>Файл сертификата</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>Загрузить сертификат?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>Недопустимый сертификат.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>Сертификат успешно загружен.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>Не удалось загрузить сертификат.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>Ключ клиента</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>PEM клиента</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>ОШИБКА ДЛИНЫ PIN-КОДА.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>ОШИБКА ДЛИНЫ SSID</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>ОШИБКА ДЛИНЫ ИДЕНТИФИКАТОРА EAP</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>ОШИБКА ДЛИНЫ ПАРОЛЯ EAP</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>ОШИБКА ДЛИНЫ КЛЮЧА PSK</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>НЕДОПУСТИМОЕ ЗНАЧЕНИЕ КЛЮЧА PSK</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>ОШИБКА ДЛИНЫ КЛЮЧА WEP-64</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>НЕДОПУСТИМОЕ ЗНАЧЕНИЕ КЛЮЧА WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>ОШИБКА ДЛИНЫ КЛЮЧА WEP-128</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>НЕДОПУСТИМОЕ ЗНАЧЕНИЕ КЛЮЧА WEP-128</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>ОШИБКА ДЛИНЫ ИМЕНИ СИСТЕМЫ</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>ОШИБКА ДЛИНЫ ИДЕНТИФИКАТОРА ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>ОШИБКА ДЛИНЫ ПАРОЛЯ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>Ошибка длины имени сообщества (чтение)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>Ошибка длины имени сообщества (запись)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>Ошибка длины IP-адреса ловушек</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>ОШИБКА ФОРМАТА IP-АДРЕСА ЛОВУШЕК</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>Ошибка длины имени сообщества ловушек</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>Ключ WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>Ключ WEP-128</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>Протоколы</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>Не удалось получить информацию о BSS.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>СЕТЕВОЕ ПОДКЛЮЧЕНИЕ НЕ НАЙДЕНО</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>Эту маску подсети нельзя использовать. Маска подсети состоит из одного или нескольких битов 1, за которыми следуют биты 0, например 255.255.255.0.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>Нет прав на чтение файла.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>Это папка или устройство, а не файл.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>Файл слишком велик для файла конфигурации WLAN.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>Файл слишком короткий для файла конфигурации WLAN.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>Файл повреждён: отсутствует признак конца.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>Файл повреждён: контрольная сумма не совпадает.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>Файл содержит ответ принтера об ошибке, а не конфигурацию WLAN.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>Файл не содержит конфигурации WLAN.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>Нет прав на запись в эту папку.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>USB-принтер настроенного производителя не найден. USB-идентификаторы производителей задаются в %1.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (не распознан)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>У нераспознанного принтера может не быть модуля WLAN: он напечатает отправленные ему байты.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 часть %2 из 4</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>Выбрать %1...</translation>
    </message>
</context>
</TS>
