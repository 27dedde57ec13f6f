<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Box</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;öffentlich suchen</translation>
    </message>
    <message>
        <source>Salt &amp;&amp; pepper</source>
        <translation>Salz &amp;&amp; Pfeffer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1 added.</source>
        <translation>
            <numerusform>Eine Notiz aus %1 hinzugefügt.</numerusform>
            <numerusform>%n Notizen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A copy of %1 set aside; %n in all.</source>
        <translation>
            <numerusform>Eine Kopie von %1 beiseitegelegt.</numerusform>
            <numerusform>%Ln Kopien von %1 beiseitegelegt, %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
