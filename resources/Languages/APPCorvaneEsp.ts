<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>Impresoras encontradas: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>La dirección IP %1 ya la usa la impresora %2. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>La puerta de enlace %1 está fuera de la subred de la dirección IP %2 (máscara %3). ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>Recibidos %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>Recibidos %1 bytes</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>Enviados %1 de %2 bytes</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>El guardado se canceló antes de enviar toda la configuración: el módulo conserva su configuración anterior.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>El guardado se canceló después de enviar la configuración: es posible que el módulo tenga la nueva configuración. Vuelva a conectar para leerla.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>La carga se canceló: es posible que el módulo tenga parte del certificado. Vuelva a cargar el certificado.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>La respuesta del módulo al guardado se perdió, pero al volver a leerlo se ve que tiene la nueva configuración.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>El módulo no confirmó el guardado y no se pudo volver a leer: es posible que tenga la nueva configuración. Vuelva a conectar para leerla.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>Configuración de LAN</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>Información de red de la impresora</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Número de puerto:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>Asignación de dirección IP </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (protocolo de configuración dinámica de host)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>Tiempo de inactividad</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>Tiempo de inactividad:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] s</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nombre del sistema</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>Nombre del sistema:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>Configuración de comunicación</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Velocidad en baudios:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Control de flujo:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (avanzado)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>Configuración de WLAN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Guardar como archivo</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>No se pudo iniciar ningún navegador web. Abra esta dirección manualmente en un navegador:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>No tiene permiso para abrir el dispositivo %1. Está abierto a los miembros del grupo «%2»: añada su cuenta de usuario a ese grupo y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>No tiene permiso para abrir el dispositivo %1.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>Los ajustes WLAN modificados no se han guardado. ¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>Estas colas de impresión siguen en file:/dev/null: %1
Recuperarán sus dispositivos en el próximo «Conectar».</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>El módulo contiene aquí %1, un valor que este elemento no admite. Se devuelve sin cambios mientras no lo modifique.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>El módulo contiene aquí %1 bytes, más de los %2 que admite este elemento. El valor se devuelve sin cambios mientras no lo modifique.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>No se ha usado la lista de colas de impresión apartadas (%1): %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>No se ha usado la lista de colas de impresión apartadas (%1): %2
Se conserva como %3.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>Otra ejecución de la herramienta tiene colas de impresión apartadas: no se ha movido ninguna cola de impresión para este intercambio.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>No se ha podido escribir la lista de colas de impresión apartadas (%1): %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>Esperando a otra búsqueda o configuración en este PC</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>Otra búsqueda o configuración en este PC mantuvo ocupados los puertos de red. Vuelva a buscar cuando haya terminado.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>La aplicación tiene que reiniciarse para cambiar el idioma. Los ajustes WLAN modificados no se han guardado y se perderán. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>Mostrar otras impresoras USB</translation>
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
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>Nombre del sistema</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>Cableada</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>Inalámbrica</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>Es necesario reiniciar la aplicación para cambiar el idioma. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>Configuración n.º 1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>Número de puerto no válido</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>¿Seguro que desea guardar la configuración?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>No se pudo guardar la información de red.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>ERROR DE LONGITUD DEL NOMBRE DEL SISTEMA</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>Cableada</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>Inalámbrica</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>No se puede utilizar esta dirección IP.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>Información de BSS</translation>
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
        <translation>Modo WLAN</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>Infraestructura</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>Ninguna</translation>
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
        <translation>Configuración n.º 2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>Conexión del dispositivo</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>No hay puertos disponibles</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>Impar</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>Ninguna</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>La información WLAN se ha obtenido correctamente.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>No se pudo obtener la información WLAN.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>Se han aplicado los cambios. Reinicie la impresora.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>¿Seguro que desea guardar la nueva configuración?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>No se pudo guardar la nueva configuración.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>Configuración básica de WLAN</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>Modo WLAN</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>Infraestructura</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>Introduzca hasta 32 caracteres.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>Introduzca 4 u 8 dígitos para el código PIN.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>Configuración de seguridad de WLAN</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>Sistema abierto</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>Clave compartida</translation>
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
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>Ninguno</translation>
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
        <translation>Modo EAP</translation>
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
        <translation>Clave PSK</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>ID de EAP</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>Contraseña de EAP</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>Configuración de dirección IP</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>Asignación de dirección IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>Fecha de actualización</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>Nombre del sistema</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>Contraseña de usuario</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>Tiempo de inactividad (s)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>Frecuencia inalámbrica</translation>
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
        <translation>2.4GHz/5GHz (prioridad: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (prioridad: 5GHz)</translation>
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
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>Comunidad SNMP (lectura)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>Comunidad SNMP (escritura)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>Comunidad de traps SNMP</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>Dirección IP de traps SNMP</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>Carga de certificados</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>Tipo de certificado</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>Archivo de certificado</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>¿Seguro que desea cargar el certificado?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>Certificado no válido.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>El certificado se ha cargado correctamente.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>No se pudo cargar el certificado.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>Clave de cliente</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>PEM de cliente</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>ERROR DE LONGITUD DEL CÓDIGO PIN.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>ERROR DE LONGITUD DEL SSID</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>ERROR DE LONGITUD DEL ID DE EAP</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>ERROR DE LONGITUD DE LA CONTRASEÑA DE EAP</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>ERROR DE LONGITUD DE LA CLAVE PSK</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>ERROR DE VALOR DE LA CLAVE PSK</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>ERROR DE LONGITUD DE LA CLAVE WEP-64</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>ERROR DE VALOR DE LA CLAVE WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>ERROR DE LONGITUD DE LA CLAVE WEP-128</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>ERROR DE VALOR DE LA CLAVE WEP-128</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>ERROR DE LONGITUD DEL NOMBRE DEL SISTEMA</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>ERROR DE LONGITUD DEL ID DE USUARIO</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>ERROR DE LONGITUD DE LA CONTRASEÑA DE USUARIO</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>Error de longitud del nombre de comunidad (lectura)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>Error de longitud del nombre de comunidad (escritura)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>Error de longitud de la dirección IP de traps</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>ERROR DE FORMATO DE LA DIRECCIÓN IP DE TRAPS</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>Error de longitud del nombre de comunidad de traps</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>Clave WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>Clave WEP-128</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>No se pudo obtener la información de BSS.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>NO SE HA ENCONTRADO NINGUNA CONEXIÓN DE RED</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>No se puede usar esta máscara de subred. Una máscara de subred consta de uno o más bits a 1 seguidos de bits a 0, por ejemplo 255.255.255.0.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>No tiene permiso para leer el archivo.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>Es una carpeta o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>El archivo es demasiado grande para ser un archivo de configuración WLAN.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>El archivo es demasiado corto para ser un archivo de configuración WLAN.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>El archivo está dañado: falta su marca de fin.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>El archivo está dañado: su suma de comprobación no coincide.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>El archivo contiene una respuesta de error de una impresora, no una configuración WLAN.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>El archivo no contiene ninguna configuración WLAN.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>No tiene permiso para escribir en esta carpeta.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>No se encontró ninguna impresora USB de un fabricante configurado. Los identificadores USB de los fabricantes se configuran en %1.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (no reconocida)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>Una impresora no reconocida puede no tener módulo WLAN: imprimiría los bytes que se le envíen.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 parte %2 de 4</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>Elegir %1...</translation>
    </message>
</context>
</TS>
