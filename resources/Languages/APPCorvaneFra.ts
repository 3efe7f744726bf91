<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>Imprimantes trouvées : %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>L&apos;adresse IP %1 est déjà utilisée par l&apos;imprimante %2. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>La passerelle %1 est hors du sous-réseau de l&apos;adresse IP %2 (masque %3). Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>%1 octets reçus sur %2</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>%1 octets reçus</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>%1 octets envoyés sur %2</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>L&apos;enregistrement a été annulé avant l&apos;envoi complet de la configuration : le module conserve sa configuration précédente.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>L&apos;enregistrement a été annulé après l&apos;envoi de la configuration : le module contient peut-être la nouvelle configuration. Connectez-vous à nouveau pour la lire.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>Le téléchargement a été annulé : le module contient peut-être une partie du certificat. Téléchargez à nouveau le certificat.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>La réponse du module à l&apos;enregistrement a été perdue, mais la relecture montre qu&apos;il contient la nouvelle configuration.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>Le module n&apos;a pas confirmé l&apos;enregistrement et n&apos;a pas pu être relu : il contient peut-être la nouvelle configuration. Connectez-vous à nouveau pour la lire.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>Configuration LAN</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>Informations réseau de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Adresse MAC :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Passerelle :</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numéro de port :</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>Attribution de l&apos;adresse IP </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (protocole de configuration dynamique des hôtes)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Passerelle :</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>Délai d&apos;inactivité</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>Délai d&apos;inactivité :</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] s</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nom du système</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>Nom du système :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SÉRIE</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>Paramètres de communication</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Débit en bauds :</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (avancé)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>Configuration WLAN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Ouvrez cette adresse manuellement dans un navigateur :
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le périphérique %1. Il est ouvert aux membres du groupe « %2 » : ajoutez votre compte utilisateur à ce groupe, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le périphérique %1.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>Les paramètres WLAN modifiés n&apos;ont pas été enregistrés. Voulez-vous abandonner les modifications ?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>Ces files d’impression sont encore sur file:/dev/null : %1
Elles retrouvent leurs périphériques au prochain « Connecter ».</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>Le module contient ici %1, une valeur que cet élément n&apos;accepte pas. Elle est renvoyée inchangée tant que vous ne la modifiez pas.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>Le module contient ici %1 octets, plus que les %2 acceptés par cet élément. La valeur est renvoyée inchangée tant que vous ne la modifiez pas.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>La liste des files d’impression mises de côté (%1) n’a pas été utilisée : %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>La liste des files d’impression mises de côté (%1) n’a pas été utilisée : %2
Elle est conservée sous %3.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>Une autre exécution de l’outil a mis des files d’impression de côté : aucune file d’impression n’a été déplacée pour cet échange.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>La liste des files d’impression mises de côté (%1) n’a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>En attente d&apos;une autre recherche ou configuration sur ce PC</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>Une autre recherche ou configuration sur ce PC a occupé les ports réseau. Relancez la recherche lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>L&apos;application doit redémarrer pour changer de langue. Les paramètres WLAN modifiés n&apos;ont pas été enregistrés et seront perdus. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>Afficher les autres imprimantes USB</translation>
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
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>Nom du système</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>Sans fil</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>L&apos;application doit redémarrer pour changer de langue. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>Configuration n°1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>Numéro de port non valide</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>Voulez-vous vraiment enregistrer la configuration ?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>Échec de l&apos;enregistrement des informations réseau.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>ERREUR DE LONGUEUR DU NOM DU SYSTÈME</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>Sans fil</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>Cette adresse IP ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>Informations BSS</translation>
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
        <translation>Mode WLAN</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>Aucune</translation>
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
        <translation>Configuration n°2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>Connexion de l&apos;appareil</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>Aucun port disponible</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>Les informations WLAN ont été récupérées.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>Impossible de récupérer les informations WLAN.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>Les modifications ont été appliquées. Veuillez redémarrer l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>Voulez-vous vraiment enregistrer la nouvelle configuration ?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>Échec de l&apos;enregistrement de la nouvelle configuration.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>Configuration WLAN de base</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>Mode WLAN</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>Infrastructure</translation>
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
        <translation>Saisissez jusqu&apos;à 32 caractères.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>Saisissez 4 ou 8 chiffres pour le code PIN.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>Configuration de la sécurité WLAN</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>Système ouvert</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>Clé partagée</translation>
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
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>Aucun</translation>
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
        <translation>Mode EAP</translation>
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
        <translation>Clé PSK</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>Identifiant EAP</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>Mot de passe EAP</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>Configuration de l&apos;adresse IP</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>Attribution de l&apos;adresse IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>Date de mise à jour</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>Configuration système</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>Nom du système</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>Identifiant utilisateur</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>Mot de passe utilisateur</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>Délai d&apos;inactivité (s)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>Fréquence sans fil</translation>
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
        <translation>2.4GHz/5GHz (priorité : 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (priorité : 5GHz)</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>Communauté SNMP (lecture)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>Communauté SNMP (écriture)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>Communauté des traps SNMP</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>Adresse IP des traps SNMP</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>Téléversement de certificat</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>Type de certificat</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>Fichier de certificat</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>Voulez-vous vraiment téléverser le certificat ?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>Certificat non valide.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>Le certificat a été téléversé.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>Échec du téléversement du certificat.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>Clé client</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>PEM client</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>ERREUR DE LONGUEUR DU CODE PIN.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>ERREUR DE LONGUEUR DU SSID</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>ERREUR DE LONGUEUR DE L&apos;IDENTIFIANT EAP</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>ERREUR DE LONGUEUR DU MOT DE PASSE EAP</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>ERREUR DE LONGUEUR DE LA CLÉ PSK</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>ERREUR DE VALEUR DE LA CLÉ PSK</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>ERREUR DE LONGUEUR DE LA CLÉ WEP-64</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>ERREUR DE VALEUR DE LA CLÉ WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>ERREUR DE LONGUEUR DE LA CLÉ WEP-128</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>ERREUR DE VALEUR DE LA CLÉ WEP-128</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>ERREUR DE LONGUEUR DU NOM DU SYSTÈME</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>ERREUR DE LONGUEUR DE L&apos;IDENTIFIANT UTILISATEUR</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>ERREUR DE LONGUEUR DU MOT DE PASSE UTILISATEUR</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>Erreur de longueur du nom de communauté (lecture)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>Erreur de longueur du nom de communauté (écriture)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>Erreur de longueur de l&apos;adresse IP des traps</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>ERREUR DE FORMAT DE L&apos;ADRESSE IP DES TRAPS</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>Erreur de longueur du nom de communauté des traps</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>Clé WEP-64</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>Clé WEP-128</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>Impossible de récupérer les informations BSS.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>AUCUNE CONNEXION RÉSEAU TROUVÉE</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>Ce masque de sous-réseau ne peut pas être utilisé. Un masque de sous-réseau se compose d’un ou plusieurs bits à 1 suivis de bits à 0, par exemple 255.255.255.0.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>Vous n&apos;avez pas l&apos;autorisation de lire le fichier.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>Il s&apos;agit d&apos;un dossier ou d&apos;un périphérique, pas d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>Le fichier est trop volumineux pour un fichier de configuration WLAN.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>Le fichier est trop court pour un fichier de configuration WLAN.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>Le fichier est endommagé : sa marque de fin est absente.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>Le fichier est endommagé : sa somme de contrôle ne correspond pas.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>Le fichier contient une réponse d&apos;erreur d&apos;une imprimante, pas une configuration WLAN.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>Le fichier ne contient pas de configuration WLAN.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>Aucune imprimante USB d&apos;un fabricant configuré n&apos;a été trouvée. Les identifiants USB des fabricants se configurent dans %1.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (non reconnue)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>Une imprimante non reconnue n&apos;a peut-être pas de module WLAN : elle imprimerait les octets qui lui sont envoyés.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 partie %2 sur 4</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>Choisir %1...</translation>
    </message>
</context>
</TS>
