<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>見つかったプリンター: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>IP アドレス %1 はすでにプリンター %2 が使用しています。続行しますか?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>ゲートウェイ %1 は IP アドレス %2 のサブネット (マスク %3) の外にあります。続行しますか?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>%2 バイト中 %1 バイト受信</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>%1 バイト受信</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>%2 バイト中 %1 バイト送信</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>設定全体を送信する前に保存がキャンセルされました。モジュールは以前の設定を保持しています。</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>設定の送信後に保存がキャンセルされました。モジュールが新しい設定を保持している可能性があります。もう一度接続して読み取ってください。</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>アップロードがキャンセルされました。モジュールが証明書の一部を保持している可能性があります。証明書をもう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>保存に対するモジュールの応答は失われましたが、読み戻した結果、新しい設定が保持されています。</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>モジュールが保存を確認せず、読み戻しもできませんでした。新しい設定を保持している可能性があります。もう一度接続して読み取ってください。</translation>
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
        <translation>プリンターのネットワーク情報</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>ブラウザーを起動</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC アドレス:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>サブネットマスク:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>ゲートウェイ:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>ポート番号:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>IP アドレスの割り当て </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP (動的ホスト構成プロトコル)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>ゲートウェイ:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>無操作時間</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>無操作時間:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] 秒</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>システム名</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>システム名:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>通信設定</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>ボーレート:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>データビット:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>パリティ:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>ストップビット:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>フロー制御:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN (詳細)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>WLAN 設定</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>Webブラウザーを起動できませんでした。次のアドレスをブラウザーで手動で開いてください:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>デバイス %1 を開く権限がありません。このデバイスはグループ「%2」のメンバーのみが使用できます。ユーザー アカウントをこのグループに追加してから、ログインし直してください。</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>デバイス %1 を開く権限がありません。</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>変更した WLAN 設定は保存されていません。変更を破棄しますか?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>次の印刷キューはまだ file:/dev/null を指しています: %1
次回の「接続」でデバイスが元に戻ります。</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>モジュールにはこの項目が受け付けない値 %1 が保存されています。変更しない限り、そのまま書き戻されます。</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>モジュールには %1 バイトが保存されており、この項目が受け付ける %2 バイトを超えています。変更しない限り、そのまま書き戻されます。</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>退避した印刷キューの一覧 (%1) は使用されませんでした: %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>退避した印刷キューの一覧 (%1) は使用されませんでした: %2
%3 として保存してあります。</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>このツールの別の実行が印刷キューを退避しています: この通信では印刷キューを移動しませんでした。</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>退避した印刷キューの一覧 (%1) を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>このPCの別の検索または設定の終了を待っています</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>このPCの別の検索または設定がネットワークポートを使用し続けました。終了してから再度検索してください。</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>言語を切り替えるには、アプリケーションを再起動する必要があります。変更した WLAN 設定は保存されておらず、失われます。続行しますか?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>その他の USB プリンターを表示</translation>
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
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>システム名</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>更新</translation>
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
        <translation>言語を切り替えるには、アプリケーションを再起動する必要があります。続行しますか?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>設定 #1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>無効なポート番号です</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>設定を保存しますか?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>ネットワーク情報を保存できませんでした。</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>システム名の長さエラー</translation>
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
        <translation>この IP アドレスは使用できません。</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>BSS 情報</translation>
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
        <translation>WLAN モード</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>インフラストラクチャ</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>アドホック</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>不明</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>なし</translation>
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
        <translation>デバイス接続</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>使用可能なポートがありません</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>奇数</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>WLAN 情報を取得しました。</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>WLAN 情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>変更を適用しました。プリンターを再起動してください。</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>新しい設定を保存しますか?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>新しい設定情報を保存できませんでした。</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>WLAN 基本設定</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>WLAN モード</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>インフラストラクチャ</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>169</comment>
        <translation>アドホック</translation>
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
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>32 文字以内で入力してください。</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>PIN コード</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>PIN コードは 4 桁または 8 桁の数字で入力してください。</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>WLAN セキュリティ設定</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>認証</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>オープンシステム</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>共有キー</translation>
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
        <translation>暗号化</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>なし</translation>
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
        <translation>EAP モード</translation>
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
        <translation>PSK キー</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>EAP ID</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>EAP パスワード</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>IP アドレス設定</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>IP アドレスの割り当て</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>IP アドレス</translation>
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
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>更新日</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>システム名</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>ユーザー ID</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>ユーザーパスワード</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>無操作時間 (秒)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>無線周波数帯</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>SNMP コミュニティ (読み取り)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>SNMP コミュニティ (書き込み)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>SNMP トラップコミュニティ</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>SNMP トラップ IP アドレス</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>証明書のアップロード</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>証明書の種類</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>証明書ファイル</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>証明書をアップロードしますか?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>無効な証明書です。</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>証明書をアップロードしました。</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>証明書をアップロードできませんでした。</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>クライアントキー</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>クライアント PEM</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>PIN コードの長さエラー。</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>SSID の長さエラー</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>EAP ID の長さエラー</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>EAP パスワードの長さエラー</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>PSK キーの長さエラー</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>PSK キーの値エラー</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>WEP-64 キーの長さエラー</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>WEP-64 キーの値エラー</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>WEP-128 キーの長さエラー</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>WEP-128 キーの値エラー</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>システム名の長さエラー</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>ユーザー ID の長さエラー</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>ユーザーパスワードの長さエラー</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>コミュニティ名の長さエラー (読み取り)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>コミュニティ名の長さエラー (書き込み)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>トラップ IP アドレスの長さエラー</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>トラップ IP アドレスの形式エラー</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>トラップコミュニティ名の長さエラー</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>接続</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>WEP-64 キー</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>WEP-128 キー</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>BSS 情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>ネットワーク接続が見つかりません</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>このサブネットマスクは使用できません。サブネットマスクは 1 つ以上の 1 のビットとそれに続く 0 のビットからなります (例: 255.255.255.0)。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>ファイルを読み取る権限がありません。</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>これはファイルではなく、フォルダーまたはデバイスです。</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>WLAN 設定ファイルとしてはファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>ファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>WLAN 設定ファイルとしてはファイルが短すぎます。</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>ファイルが破損しています: 終端マークがありません。</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>ファイルが破損しています: チェックサムが一致しません。</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>ファイルには WLAN 設定ではなく、プリンターのエラー応答が含まれています。</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>ファイルに WLAN 設定が含まれていません。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>このフォルダーに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>設定されたメーカーの USB プリンターが見つかりませんでした。メーカーの USB 識別子は %1 で設定します。</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (認識されていません)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>認識されていないプリンターには WLAN モジュールがない場合があります。その場合、送信したバイトがそのまま印刷されます。</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 4 つのうち %2 番目</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>%1 を選択...</translation>
    </message>
</context>
</TS>
