<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>Dialogs</name>
    <message>
        <source>Search for</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>찾은 프린터: %1</translation>
    </message>
    <message>
        <source>The IP address %1 is already used by the printer %2. Do you want to continue?</source>
        <translation>IP 주소 %1은(는) 이미 프린터 %2에서 사용 중입니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?</source>
        <translation>게이트웨이 %1이(가) IP 주소 %2의 서브넷(마스크 %3) 밖에 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Received %1 of %2 bytes</source>
        <translation>%2바이트 중 %1바이트 수신</translation>
    </message>
    <message>
        <source>Received %1 bytes</source>
        <translation>%1바이트 수신</translation>
    </message>
    <message>
        <source>Sent %1 of %2 bytes</source>
        <translation>%2바이트 중 %1바이트 전송</translation>
    </message>
    <message>
        <source>The save was cancelled before the whole configuration was sent: the module keeps its previous configuration.</source>
        <translation>전체 구성을 보내기 전에 저장이 취소되었습니다. 모듈은 이전 구성을 유지합니다.</translation>
    </message>
    <message>
        <source>The save was cancelled after the configuration was sent: the module may hold the new configuration. Connect again to read it.</source>
        <translation>구성을 보낸 후 저장이 취소되었습니다. 모듈에 새 구성이 저장되었을 수 있습니다. 다시 연결하여 읽어 보십시오.</translation>
    </message>
    <message>
        <source>The upload was cancelled: the module may hold part of the certificate. Upload the certificate again.</source>
        <translation>업로드가 취소되었습니다. 모듈에 인증서의 일부가 있을 수 있습니다. 인증서를 다시 업로드하십시오.</translation>
    </message>
    <message>
        <source>The module&apos;s answer to the save was lost, but reading it back shows that it holds the new configuration.</source>
        <translation>저장에 대한 모듈의 응답이 손실되었지만, 다시 읽어 보니 새 구성이 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>The module did not confirm the save and could not be read back: it may hold the new configuration. Connect again to read it.</source>
        <translation>모듈이 저장을 확인하지 않았고 다시 읽을 수 없었습니다. 새 구성이 저장되었을 수 있습니다. 다시 연결하여 읽어 보십시오.</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>LAN 구성</translation>
    </message>
    <message>
        <source>Printer Network Information</source>
        <translation>프린터 네트워크 정보</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Launch Browser</source>
        <translation>브라우저 실행</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>게이트웨이:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>포트 번호:</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>IP Address Assignment </source>
        <translation>IP 주소 할당 </translation>
    </message>
    <message>
        <source>DHCP (Dynamic Host Configuration Protocol)</source>
        <translation>DHCP(동적 호스트 구성 프로토콜)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>게이트웨이:</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>포트 번호</translation>
    </message>
    <message>
        <source>[0 - 32767]</source>
        <translation>[0 - 32767]</translation>
    </message>
    <message>
        <source>Inactivity Time</source>
        <translation>비활성 시간</translation>
    </message>
    <message>
        <source>Inactivity Time:</source>
        <translation>비활성 시간:</translation>
    </message>
    <message>
        <source>[0 - 3600] sec.</source>
        <translation>[0 - 3600] 초</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>시스템 이름</translation>
    </message>
    <message>
        <source>System Name:</source>
        <translation>시스템 이름:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>직렬</translation>
    </message>
    <message>
        <source>Communication Setting</source>
        <translation>통신 설정</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>전송 속도:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>데이터 비트:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>패리티:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>정지 비트:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>흐름 제어:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>WLAN (Advanced)</source>
        <translation>WLAN(고급)</translation>
    </message>
    <message>
        <source>WLAN Configuration</source>
        <translation>WLAN 구성</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in a browser by hand:
%1</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 브라우저에서 다음 주소를 직접 여십시오:
%1</translation>
    </message>
    <message>
        <source>No permission to open the device %1. It is open to the members of the group &quot;%2&quot;: add your user account to that group, then log in again.</source>
        <translation>장치 %1을(를) 열 권한이 없습니다. 이 장치는 &quot;%2&quot; 그룹의 구성원만 사용할 수 있습니다. 사용자 계정을 이 그룹에 추가한 후 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>No permission to open the device %1.</source>
        <translation>장치 %1을(를) 열 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The WLAN settings you changed have not been saved. Do you want to discard the changes?</source>
        <translation>변경한 WLAN 설정이 저장되지 않았습니다. 변경 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>These print queues are still on file:/dev/null: %1
They get their devices back at the next Connect.</source>
        <translation>다음 인쇄 대기열이 아직 file:/dev/null에 있습니다: %1
다음 &quot;연결&quot; 때 장치가 복원됩니다.</translation>
    </message>
    <message>
        <source>The module holds %1 here, a value this item does not take. It goes back unchanged unless you change it.</source>
        <translation>모듈에 이 항목이 받지 않는 값 %1이(가) 저장되어 있습니다. 변경하지 않으면 그대로 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged unless you change it.</source>
        <translation>모듈에 %1바이트가 저장되어 있으며, 이 항목이 받는 %2바이트보다 깁니다. 변경하지 않으면 그대로 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2</source>
        <translation>옮겨 둔 인쇄 대기열 목록(%1)을 사용하지 않았습니다: %2</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) was not used: %2
It is kept as %3.</source>
        <translation>옮겨 둔 인쇄 대기열 목록(%1)을 사용하지 않았습니다: %2
%3(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Another run of the tool has print queues moved aside: no print queue was moved for this exchange.</source>
        <translation>이 도구의 다른 실행이 인쇄 대기열을 옮겨 두었습니다: 이번 통신에서는 인쇄 대기열을 옮기지 않았습니다.</translation>
    </message>
    <message>
        <source>The list of print queues moved aside (%1) could not be written: %2</source>
        <translation>옮겨 둔 인쇄 대기열 목록(%1)을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Waiting for another search or setting on this PC</source>
        <translation>이 PC의 다른 검색 또는 설정이 끝나기를 기다리는 중</translation>
    </message>
    <message>
        <source>Another search or setting on this PC kept the network ports busy. Search again when it has ended.</source>
        <translation>이 PC의 다른 검색 또는 설정이 네트워크 포트를 계속 사용하고 있습니다. 끝난 후 다시 검색하십시오.</translation>
    </message>
    <message>
        <source>The application has to restart to switch the language. The WLAN settings you changed have not been saved and will be lost. Would you like to continue?</source>
        <translation>언어를 전환하려면 응용 프로그램을 다시 시작해야 합니다. 변경한 WLAN 설정이 저장되지 않았으며 손실됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Show other USB printers</source>
        <translation>다른 USB 프린터 표시</translation>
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
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <comment>104</comment>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>105</comment>
        <translation>시스템 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>106</comment>
        <translation>유형</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>107</comment>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>108</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>109</comment>
        <translation>유선</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>110</comment>
        <translation>무선</translation>
    </message>
    <message>
        <source>This application have to restart for switching the language. Would you like to continue ?</source>
        <comment>111</comment>
        <translation>언어를 변경하려면 응용 프로그램을 다시 시작해야 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Configuration #1</source>
        <comment>112</comment>
        <translation>구성 #1</translation>
    </message>
    <message>
        <source>Invalid Port Number</source>
        <comment>113</comment>
        <translation>잘못된 포트 번호</translation>
    </message>
    <message>
        <source>Are you sure to save the configuration ?</source>
        <comment>114</comment>
        <translation>구성을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to save the network information.</source>
        <comment>115</comment>
        <translation>네트워크 정보를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>117</comment>
        <translation>시스템 이름 길이 오류</translation>
    </message>
    <message>
        <source>Wired</source>
        <comment>118</comment>
        <translation>유선</translation>
    </message>
    <message>
        <source>Wireless</source>
        <comment>119</comment>
        <translation>무선</translation>
    </message>
    <message>
        <source>The IP address cannot be used.</source>
        <comment>120</comment>
        <translation>사용할 수 없는 IP 주소입니다.</translation>
    </message>
    <message>
        <source>BSS Information</source>
        <comment>124</comment>
        <translation>BSS 정보</translation>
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
        <translation>WLAN 모드</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>128</comment>
        <translation>보안</translation>
    </message>
    <message>
        <source>RSSI </source>
        <comment>129</comment>
        <translation>RSSI </translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>130</comment>
        <translation>인프라스트럭처</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>131</comment>
        <translation>애드혹</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>132</comment>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>None</source>
        <comment>133</comment>
        <translation>없음</translation>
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
        <translation>구성 #2</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <comment>146</comment>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>147</comment>
        <translation>사용 가능한 포트 없음</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>148</comment>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Odd</source>
        <comment>149</comment>
        <translation>홀수</translation>
    </message>
    <message>
        <source>None</source>
        <comment>150</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>151</comment>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <comment>152</comment>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>None</source>
        <comment>153</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <comment>156</comment>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>Success to get the WLAN information.</source>
        <comment>160</comment>
        <translation>WLAN 정보를 가져왔습니다.</translation>
    </message>
    <message>
        <source>Failed to get the WLAN information.</source>
        <comment>161</comment>
        <translation>WLAN 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The changes have been applied. Please reset the printer.</source>
        <comment>162</comment>
        <translation>변경 사항이 적용되었습니다. 프린터를 재시작하십시오.</translation>
    </message>
    <message>
        <source>Are you sure to save the new configuration?</source>
        <comment>163</comment>
        <translation>새 구성을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to save the new configuration information.</source>
        <comment>165</comment>
        <translation>새 구성 정보를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>WLAN Basic Configuration</source>
        <comment>166</comment>
        <translation>WLAN 기본 구성</translation>
    </message>
    <message>
        <source>WLAN Mode</source>
        <comment>167</comment>
        <translation>WLAN 모드</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <comment>168</comment>
        <translation>인프라스트럭처</translation>
    </message>
    <message>
        <source>Adhoc</source>
        <comment>169</comment>
        <translation>애드혹</translation>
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
        <translation>채널</translation>
    </message>
    <message>
        <source>SSID</source>
        <comment>173</comment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Enter a sequence of up to 32 letters.</source>
        <comment>174</comment>
        <translation>최대 32자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>175</comment>
        <translation>PIN 코드</translation>
    </message>
    <message>
        <source>Enter 4 or 8 digits for PIN Code.</source>
        <comment>176</comment>
        <translation>PIN 코드는 숫자 4자리 또는 8자리를 입력하십시오.</translation>
    </message>
    <message>
        <source>WLAN Security Configuration</source>
        <comment>177</comment>
        <translation>WLAN 보안 구성</translation>
    </message>
    <message>
        <source>Authentication</source>
        <comment>178</comment>
        <translation>인증</translation>
    </message>
    <message>
        <source>Open System</source>
        <comment>179</comment>
        <translation>개방형 시스템</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <comment>180</comment>
        <translation>공유 키</translation>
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
        <translation>암호화</translation>
    </message>
    <message>
        <source>None</source>
        <comment>186</comment>
        <translation>없음</translation>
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
        <translation>EAP 모드</translation>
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
        <translation>PSK 키</translation>
    </message>
    <message>
        <source>EAP ID</source>
        <comment>204</comment>
        <translation>EAP ID</translation>
    </message>
    <message>
        <source>EAP Password</source>
        <comment>205</comment>
        <translation>EAP 암호</translation>
    </message>
    <message>
        <source>IP Address Configuration</source>
        <comment>206</comment>
        <translation>IP 주소 구성</translation>
    </message>
    <message>
        <source>IP Address Assignment</source>
        <comment>207</comment>
        <translation>IP 주소 할당</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>208</comment>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>209</comment>
        <translation>수동</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>210</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>211</comment>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>GateWay</source>
        <comment>212</comment>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>213</comment>
        <translation>포트 번호</translation>
    </message>
    <message>
        <source>System Information</source>
        <comment>214</comment>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <comment>215</comment>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Update Date</source>
        <comment>216</comment>
        <translation>업데이트 날짜</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>217</comment>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <comment>218</comment>
        <translation>시스템 구성</translation>
    </message>
    <message>
        <source>System Name</source>
        <comment>219</comment>
        <translation>시스템 이름</translation>
    </message>
    <message>
        <source>User ID</source>
        <comment>220</comment>
        <translation>사용자 ID</translation>
    </message>
    <message>
        <source>User Password</source>
        <comment>221</comment>
        <translation>사용자 암호</translation>
    </message>
    <message>
        <source>Inactivity Time (Sec.)</source>
        <comment>222</comment>
        <translation>비활성 시간(초)</translation>
    </message>
    <message>
        <source>Wireless frequency</source>
        <comment>223</comment>
        <translation>무선 주파수</translation>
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
        <translation>2.4GHz/5GHz (우선순위: 2.4GHz)</translation>
    </message>
    <message>
        <source>2.4GHz/5Ghz (Priority: 5GHz)</source>
        <comment>227</comment>
        <translation>2.4GHz/5GHz (우선순위: 5GHz)</translation>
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
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>233</comment>
        <translation>사용</translation>
    </message>
    <message>
        <source>SNMP</source>
        <comment>234</comment>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMP Community (Read)</source>
        <comment>235</comment>
        <translation>SNMP 커뮤니티(읽기)</translation>
    </message>
    <message>
        <source>SNMP Community (Write)</source>
        <comment>236</comment>
        <translation>SNMP 커뮤니티(쓰기)</translation>
    </message>
    <message>
        <source>SNMP Trap Community</source>
        <comment>237</comment>
        <translation>SNMP 트랩 커뮤니티</translation>
    </message>
    <message>
        <source>SNMP Trap IP Address</source>
        <comment>238</comment>
        <translation>SNMP 트랩 IP 주소</translation>
    </message>
    <message>
        <source>Certificate Upload</source>
        <comment>239</comment>
        <translation>인증서 업로드</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <comment>240</comment>
        <translation>인증서 유형</translation>
    </message>
    <message>
        <source>Certificate File</source>
        <comment>241</comment>
        <translation>인증서 파일</translation>
    </message>
    <message>
        <source>Are you sure to upload the certificate?</source>
        <comment>242</comment>
        <translation>인증서를 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <comment>243</comment>
        <translation>잘못된 인증서입니다.</translation>
    </message>
    <message>
        <source>The certificate has been uploaded successfully.</source>
        <comment>244</comment>
        <translation>인증서를 업로드했습니다.</translation>
    </message>
    <message>
        <source>Failed to upload the certificate.</source>
        <comment>245</comment>
        <translation>인증서를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>CA</source>
        <comment>246</comment>
        <translation>CA</translation>
    </message>
    <message>
        <source>Client Key</source>
        <comment>247</comment>
        <translation>클라이언트 키</translation>
    </message>
    <message>
        <source>Client PEM</source>
        <comment>248</comment>
        <translation>클라이언트 PEM</translation>
    </message>
    <message>
        <source>PIN CODE LENGTH ERROR.</source>
        <comment>249</comment>
        <translation>PIN 코드 길이 오류.</translation>
    </message>
    <message>
        <source>SSID LENGTH ERROR</source>
        <comment>250</comment>
        <translation>SSID 길이 오류</translation>
    </message>
    <message>
        <source>EAP ID LENGTH ERROR</source>
        <comment>251</comment>
        <translation>EAP ID 길이 오류</translation>
    </message>
    <message>
        <source>EAP PASSWORD LENGTH ERROR</source>
        <comment>252</comment>
        <translation>EAP 암호 길이 오류</translation>
    </message>
    <message>
        <source>PSK KEY LENGTH ERROR</source>
        <comment>253</comment>
        <translation>PSK 키 길이 오류</translation>
    </message>
    <message>
        <source>PSK KEY VALUE ERROR</source>
        <comment>254</comment>
        <translation>PSK 키 값 오류</translation>
    </message>
    <message>
        <source>WEP-64 KEY LENGTH ERROR</source>
        <comment>255</comment>
        <translation>WEP-64 키 길이 오류</translation>
    </message>
    <message>
        <source>WEP-64  KEY VALUE ERROR</source>
        <comment>256</comment>
        <translation>WEP-64 키 값 오류</translation>
    </message>
    <message>
        <source>WEP-128 KEY LENGTH ERROR</source>
        <comment>257</comment>
        <translation>WEP-128 키 길이 오류</translation>
    </message>
    <message>
        <source>WEP-128  KEY VALUE ERROR</source>
        <comment>258</comment>
        <translation>WEP-128 키 값 오류</translation>
    </message>
    <message>
        <source>SYSTEM NAME LENGTH ERROR</source>
        <comment>259</comment>
        <translation>시스템 이름 길이 오류</translation>
    </message>
    <message>
        <source>USER ID LENGTH ERROR</source>
        <comment>260</comment>
        <translation>사용자 ID 길이 오류</translation>
    </message>
    <message>
        <source>USER PASSWORD LENGTH ERROR</source>
        <comment>261</comment>
        <translation>사용자 암호 길이 오류</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Read)</source>
        <comment>262</comment>
        <translation>커뮤니티 이름 길이 오류(읽기)</translation>
    </message>
    <message>
        <source>Community Name LENGTH ERROR (Write)</source>
        <comment>263</comment>
        <translation>커뮤니티 이름 길이 오류(쓰기)</translation>
    </message>
    <message>
        <source>Trap IP Address LENGTH ERROR</source>
        <comment>264</comment>
        <translation>트랩 IP 주소 길이 오류</translation>
    </message>
    <message>
        <source>TRAP IP ADDRESS FORMAT ERROR</source>
        <comment>265</comment>
        <translation>트랩 IP 주소 형식 오류</translation>
    </message>
    <message>
        <source>Trap Community Name LENGTH ERROR</source>
        <comment>266</comment>
        <translation>트랩 커뮤니티 이름 길이 오류</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>267</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>268</comment>
        <translation>연결</translation>
    </message>
    <message>
        <source>WEP-64 Key</source>
        <comment>269</comment>
        <translation>WEP-64 키</translation>
    </message>
    <message>
        <source>WEP-128 Key</source>
        <comment>270</comment>
        <translation>WEP-128 키</translation>
    </message>
    <message>
        <source>Protocol</source>
        <comment>271</comment>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <comment>272</comment>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Failed to get the BSS information.</source>
        <comment>273</comment>
        <translation>BSS 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION FOUND</source>
        <comment>279</comment>
        <translation>네트워크 연결을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Corvane Tool</source>
        <comment>57344</comment>
        <translation>Corvane Tool</translation>
    </message>
    <message>
        <source>The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.</source>
        <comment>121</comment>
        <translation>사용할 수 없는 서브넷 마스크입니다. 서브넷 마스크는 하나 이상의 1 비트 뒤에 0 비트가 오는 형태여야 합니다(예: 255.255.255.0).</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <comment>400</comment>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>You have no permission to read the file.</source>
        <comment>401</comment>
        <translation>파일을 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <comment>402</comment>
        <translation>파일이 아니라 폴더 또는 장치입니다.</translation>
    </message>
    <message>
        <source>The file is too large for a WLAN configuration file.</source>
        <comment>403</comment>
        <translation>WLAN 구성 파일로 보기에는 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>404</comment>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <comment>405</comment>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is too short for a WLAN configuration file.</source>
        <comment>406</comment>
        <translation>WLAN 구성 파일로 보기에는 파일이 너무 짧습니다.</translation>
    </message>
    <message>
        <source>The file is damaged: its end mark is missing.</source>
        <comment>407</comment>
        <translation>파일이 손상되었습니다: 끝 표시가 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged: its checksum does not match.</source>
        <comment>408</comment>
        <translation>파일이 손상되었습니다: 체크섬이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The file holds a printer&apos;s error answer, not a WLAN configuration.</source>
        <comment>409</comment>
        <translation>파일에 WLAN 구성이 아니라 프린터의 오류 응답이 들어 있습니다.</translation>
    </message>
    <message>
        <source>The file holds no WLAN configuration.</source>
        <comment>410</comment>
        <translation>파일에 WLAN 구성이 없습니다.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <comment>411</comment>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <comment>412</comment>
        <translation>이 폴더에 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>413</comment>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No USB printer of a configured maker was found. The makers&apos; USB identifiers are configured in %1.</source>
        <comment>414</comment>
        <translation>구성된 제조사의 USB 프린터를 찾지 못했습니다. 제조사의 USB 식별자는 %1에서 구성합니다.</translation>
    </message>
    <message>
        <source>%1 (not recognised)</source>
        <comment>415</comment>
        <translation>%1 (인식되지 않음)</translation>
    </message>
    <message>
        <source>A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.</source>
        <comment>416</comment>
        <translation>인식되지 않은 프린터에는 WLAN 모듈이 없을 수 있습니다. 이 경우 보낸 바이트를 그대로 인쇄합니다.</translation>
    </message>
    <message>
        <source>%1 part %2 of 4</source>
        <comment>440</comment>
        <translation>%1 4개 중 %2번째 부분</translation>
    </message>
    <message>
        <source>Choose %1...</source>
        <comment>441</comment>
        <translation>%1 선택...</translation>
    </message>
</context>
</TS>
