<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>正在搜尋</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>已找到的印表機：%1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>IP 位址 %1 已被印表機 %2 使用。是否繼續？</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>閘道 %1 不在 IP 位址 %2 的子網路（遮罩 %3）內。是否繼續？</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>已接收 %1 / %2 位元組</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>已接收 %1 位元組</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>已傳送 %1 / %2 位元組</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>儲存在完整設定傳送之前被取消：模組保留其先前的設定。</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>儲存在設定傳送之後被取消：模組可能已儲存新設定。請重新連線以讀取。</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>上傳已取消：模組可能儲存了部分憑證。請重新上傳憑證。</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>模組對儲存的回應遺失，但回讀顯示其已儲存新設定。</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>模組未確認儲存且無法回讀：它可能已儲存新設定。請重新連線以讀取。</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>LAN 設定</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>印表機網路資訊</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>啟動瀏覽器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC 位址:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 位址:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>閘道:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>連接埠號碼:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>IP 位址指派 </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (動態主機設定通訊協定)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>閘道:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>連接埠號碼</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>閒置時間</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>閒置時間:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] 秒</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>系統名稱</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>系統名稱:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>介面類型</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>序列埠</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>通訊設定</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>資料位元:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>同位檢查:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位元:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流量控制:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (進階)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>WLAN 設定</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>儲存為檔案</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>無法啟動網頁瀏覽器。請在瀏覽器中手動開啟此位址：
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>沒有開啟裝置 %1 的權限。只有群組「%2」的成員可以使用此裝置：請將您的使用者帳戶加入該群組，然後重新登入。</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>沒有開啟裝置 %1 的權限。</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>變更的 WLAN 設定尚未儲存。是否放棄變更？</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>下列列印佇列仍指向 file:/dev/null：%1
下次「連線」時將還原它們的裝置。</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>模組在此處儲存的值為 %1，此項目不接受該值。除非您變更，否則將原樣寫回。</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>模組在此處儲存了 %1 位元組，超過此項目可接受的 %2 位元組。除非您變更，否則將原樣寫回。</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>移開的列印佇列清單（%1）未被使用：%2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>移開的列印佇列清單（%1）未被使用：%2
它已保存為 %3。</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>本工具的另一次執行已移開列印佇列：此次交換未移動任何列印佇列。</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>無法寫入移開的列印佇列清單（%1）：%2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>正在等待此電腦上的其他搜尋或設定結束</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>此電腦上的其他搜尋或設定持續佔用網路連接埠。請在其結束後重新搜尋。</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>切換語言需要重新啟動應用程式。您變更的 WLAN 設定尚未儲存，將會遺失。是否繼續?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>顯示其他 USB 印表機</translation>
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
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>系統名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>類型</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>有線</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>無線</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>切換語言需要重新啟動應用程式。是否要繼續?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>設定 #1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>連接埠號碼無效</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>確定要儲存設定嗎?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>無法儲存網路資訊。</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>系統名稱長度錯誤</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>有線</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>無線</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>無法使用此 IP 位址。</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>BSS 資訊</translation>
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
        <translation>WLAN 模式</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>安全性</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>基礎架構</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>隨意</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>無</translation>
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
        <translation>設定 #2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>裝置連線</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>沒有可用的連接埠</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>偶數</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>奇數</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>已成功取得 WLAN 資訊。</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>無法取得 WLAN 資訊。</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>變更已套用。請重新啟動印表機。</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>確定要儲存新設定嗎?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>無法儲存新的設定資訊。</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>WLAN 基本設定</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>WLAN 模式</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>基礎架構</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>169</comment>
        <translation>隨意</translation>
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
        <translation>頻道</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>最多輸入 32 個字元。</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>請輸入 4 位或 8 位數字的 PIN 碼。</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>WLAN 安全性設定</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>開放系統</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>共用金鑰</translation>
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
        <translation>加密</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>無</translation>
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
        <translation>EAP 模式</translation>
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
        <translation>PSK 金鑰</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>EAP ID</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>EAP 密碼</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>IP 位址設定</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>IP 位址指派</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>手動</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>連接埠號碼</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>更新日期</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>系統名稱</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>使用者 ID</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>使用者密碼</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>閒置時間 (秒)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>無線頻段</translation>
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
        <translation>2.4GHz/5GHz (優先: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (優先: 5GHz)</translation>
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
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>啟用</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>SNMP 社群 (讀取)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>SNMP 社群 (寫入)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>SNMP 陷阱社群</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>SNMP 陷阱 IP 位址</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>憑證上傳</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>憑證類型</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>憑證檔案</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>確定要上傳憑證嗎?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>憑證無效。</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>已成功上傳憑證。</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>無法上傳憑證。</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>用戶端金鑰</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>用戶端 PEM</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>PIN 碼長度錯誤。</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>SSID 長度錯誤</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>EAP ID 長度錯誤</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>EAP 密碼長度錯誤</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>PSK 金鑰長度錯誤</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>PSK 金鑰值錯誤</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>WEP-64 金鑰長度錯誤</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>WEP-64 金鑰值錯誤</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>WEP-128 金鑰長度錯誤</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>WEP-128 金鑰值錯誤</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>系統名稱長度錯誤</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>使用者 ID 長度錯誤</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>使用者密碼長度錯誤</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>社群名稱長度錯誤 (讀取)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>社群名稱長度錯誤 (寫入)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>陷阱 IP 位址長度錯誤</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>陷阱 IP 位址格式錯誤</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>陷阱社群名稱長度錯誤</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>連線</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>WEP-64 金鑰</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>WEP-128 金鑰</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>無法取得 BSS 資訊。</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>找不到網路連線</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>無法使用此子網路遮罩。子網路遮罩由一個或多個 1 位元後接 0 位元組成，例如 255.255.255.0。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>您沒有讀取此檔案的權限。</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>這是資料夾或裝置，不是檔案。</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>此檔案作為 WLAN 設定檔太大。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>檔案是空的。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>無法讀取此檔案。</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>此檔案作為 WLAN 設定檔太短。</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>檔案已損毀：缺少結束標記。</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>檔案已損毀：檢查碼不符。</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>此檔案包含印表機的錯誤回應，而不是 WLAN 設定。</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>此檔案不包含 WLAN 設定。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>您沒有寫入此資料夾的權限。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>無法寫入此檔案。</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>找不到已設定廠商的 USB 印表機。廠商的 USB 識別碼在 %1 中設定。</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (無法辨識)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>無法辨識的印表機可能沒有 WLAN 模組：它會把傳送給它的位元組印出來。</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 第 %2 部分(共 4 部分)</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>選擇 %1...</translation>
    </message>
</context>
</TS>
