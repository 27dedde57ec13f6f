<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Jotwell</source>
        <translation>Über Jotwell</translation>
    </message>
    <message>
        <source>( Tamsel Edition )</source>
        <translation>( Tamsel-Ausgabe )</translation>
    </message>
    <message>
        <source>Made with care by the Jotwell team</source>
        <translation>Mit Sorgfalt gemacht vom Jotwell-Team</translation>
    </message>
    <message>
        <source>Write to the maker</source>
        <translation>Dem Hersteller schreiben</translation>
    </message>
    <message>
        <source>The maker&apos;s web page</source>
        <translation>Die Webseite des Herstellers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BrowsePage</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Note titles</source>
        <translation>Notiztitel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>No notes yet: Ctrl+N writes one.</source>
        <translation>Noch keine Notizen: Strg+N schreibt eine.</translation>
    </message>
</context>
<context>
    <name>ChannelServer</name>
    <message>
        <source>%1 is not a folder of yours alone: this Jotwell does not look for another one running.</source>
        <translation>%1 ist kein Ordner, der nur Ihnen gehört: Dieses Jotwell sucht nicht nach einem anderen, das bereits läuft.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder took no request.</source>
        <translation>Das Jotwell, das in diesem Ordner läuft, hat keine Anfrage angenommen.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder gave no answer that this one understands.</source>
        <translation>Das Jotwell, das in diesem Ordner läuft, hat keine Antwort gegeben, die dieses versteht.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder does not answer; it may be waiting for an answer in its window.</source>
        <translation>Das Jotwell, das in diesem Ordner läuft, antwortet nicht; vielleicht wartet es in seinem Fenster auf eine Antwort.</translation>
    </message>
    <message>
        <source>Cannot wait for other Jotwells at %1: %2</source>
        <translation>Unter %1 kann nicht auf andere Jotwells gewartet werden: %2</translation>
    </message>
    <message>
        <source>The running Jotwell refused a request it does not know.</source>
        <translation>Das laufende Jotwell hat eine Anfrage abgelehnt, die es nicht kennt.</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>Merge a database...</source>
        <translation>Datenbank zusammenführen...</translation>
    </message>
    <message>
        <source>Undo the last note command</source>
        <translation>Letzten Notizbefehl rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the note command undone</source>
        <translation>Rückgängig gemachten Notizbefehl wiederholen</translation>
    </message>
    <message>
        <source>Deleted notes...</source>
        <translation>Gelöschte Notizen...</translation>
    </message>
    <message>
        <source>History of this note...</source>
        <translation>Verlauf dieser Notiz...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open a database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Modify the selected note</source>
        <translation>Ausgewählte Notiz ändern</translation>
    </message>
    <message>
        <source>Save the database</source>
        <translation>Datenbank speichern</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Ausgewählte Notiz löschen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Allways on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Export to notepad</source>
        <translation>In den Editor exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Jotwell keeps short titled notes in a database file (default.jw), its settings (jotwell.dat) and its last export (notes.txt) in one base folder: FOLDER, the data folder with --data-home, or else the current folder.</source>
        <translation>Jotwell bewahrt kurze Notizen mit Titel in einer Datenbankdatei (default.jw), seine Einstellungen (jotwell.dat) und seinen letzten Export (notes.txt) in einem Basisordner auf: FOLDER, mit --data-home im Datenordner, sonst im aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Keep the notes in the user&apos;s data folder, $XDG_DATA_HOME/jotwell (by default ~/.local/share/jotwell).</source>
        <translation>Die Notizen im Datenordner des Benutzers aufbewahren, $XDG_DATA_HOME/jotwell (standardmäßig ~/.local/share/jotwell).</translation>
    </message>
    <message>
        <source>Open the window on a new note&apos;s edit page: the running Jotwell&apos;s window when the folder has one.</source>
        <translation>Das Fenster mit der Bearbeitungsseite einer neuen Notiz öffnen: das Fenster des laufenden Jotwell, wenn der Ordner eines hat.</translation>
    </message>
    <message>
        <source>Add a note of title TITLE, its body from --body or the standard input: to the running Jotwell&apos;s notes (unsaved, kept by its journal) or else saved to default.jw. A refused note is named on the standard error (status 1).</source>
        <translation>Eine Notiz mit dem Titel TITLE hinzufügen, ihren Text aus --body oder der Standardeingabe: zu den Notizen des laufenden Jotwell (ungespeichert, von seinem Journal bewahrt) oder sonst in default.jw gespeichert. Eine abgelehnte Notiz wird auf der Standardfehlerausgabe genannt (Status 1).</translation>
    </message>
    <message>
        <source>The body of the note that --add adds.</source>
        <translation>Der Text der Notiz, die --add hinzufügt.</translation>
    </message>
    <message>
        <source>Print the titles of the notes that hold TEXT, as the search finds them (the running Jotwell&apos;s notes, unsaved ones too, or else default.jw&apos;s), one a line; status 0 when any, 1 when none.</source>
        <translation>Die Titel der Notizen ausgeben, die TEXT enthalten, so wie die Suche sie findet (die Notizen des laufenden Jotwell, auch ungespeicherte, sonst die von default.jw), einen pro Zeile; Status 0, wenn es welche gibt, 1, wenn keine.</translation>
    </message>
    <message>
        <source>The folder to keep the notes in; created when missing.</source>
        <translation>Der Ordner für die Notizen; wird angelegt, wenn er fehlt.</translation>
    </message>
    <message>
        <source>
Try &apos;jotwell --help&apos; for more.
</source>
        <translation>
Mehr mit »jotwell --help«.
</translation>
    </message>
    <message>
        <source>Give one FOLDER, not %1.</source>
        <translation>Geben Sie einen FOLDER an, nicht %1.</translation>
    </message>
    <message>
        <source>FOLDER is empty.</source>
        <translation>FOLDER ist leer.</translation>
    </message>
    <message>
        <source>Give FOLDER or --data-home, not both.</source>
        <translation>Geben Sie FOLDER oder --data-home an, nicht beides.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder.</source>
        <translation>Weder XDG_DATA_HOME noch HOME nennt einen Ordner.</translation>
    </message>
    <message>
        <source>Give one of --new-note, --add and --search.</source>
        <translation>Geben Sie nur eine der Optionen --new-note, --add und --search an.</translation>
    </message>
    <message>
        <source>--body goes with --add.</source>
        <translation>--body gehört zu --add.</translation>
    </message>
    <message>
        <source>Give each option once.</source>
        <translation>Geben Sie jede Option nur einmal an.</translation>
    </message>
    <message>
        <source>The text to search for is blank.</source>
        <translation>Der Suchtext ist leer.</translation>
    </message>
</context>
<context>
    <name>CutShortExit</name>
    <message>
        <source>%1 was cut short by another program while it was read.</source>
        <translation>%1 wurde von einem anderen Programm gekürzt, während es gelesen wurde.</translation>
    </message>
</context>
<context>
    <name>DeletedNotesDialog</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Deleted notes</source>
        <translation>Gelöschte Notizen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>Verlauf vergessen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No deleted notes.</source>
        <translation>Keine gelöschten Notizen.</translation>
    </message>
    <message>
        <source>No deleted note holds that text.</source>
        <translation>Keine gelöschte Notiz enthält diesen Text.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>EditPage</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Notiz speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Picture for saving a new note</source>
        <translation>Bild für das Speichern einer neuen Notiz</translation>
    </message>
    <message>
        <source>Picture for saving a modified note</source>
        <translation>Bild für das Speichern einer geänderten Notiz</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message>
        <source>This note is too long to be edited here; it stays as it is.</source>
        <translation>Diese Notiz ist zu lang, um hier bearbeitet zu werden; sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Delete that note?</source>
        <translation>Diese Notiz löschen?</translation>
    </message>
    <message>
        <source>Discard the note you are writing?</source>
        <translation>Die Notiz verwerfen, die Sie gerade schreiben?</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>The note was not added: %1 could not be saved.</source>
        <translation>Die Notiz wurde nicht hinzugefügt: %1 konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>Searching the notes...</source>
        <translation>Die Notizen werden durchsucht...</translation>
    </message>
    <message>
        <source>Not found...</source>
        <translation>Nicht gefunden...</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>There is a note titled &quot;%1&quot; already: rename it, then restore this one.</source>
        <translation>Es gibt bereits eine Notiz mit dem Titel „%1“: Benennen Sie sie um und stellen Sie dann diese wieder her.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; restored.</source>
        <translation>Notiz „%1“ wiederhergestellt.</translation>
    </message>
    <message>
        <source>Forget the history of %1? Deleted notes and earlier versions can&apos;t be restored afterwards.</source>
        <translation>Den Verlauf von %1 vergessen? Gelöschte Notizen und frühere Fassungen lassen sich danach nicht mehr wiederherstellen.</translation>
    </message>
    <message>
        <source>The note has changed since its history was shown; it stays as it is.</source>
        <translation>Die Notiz hat sich geändert, seit ihr Verlauf angezeigt wurde; sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>There is a note titled &quot;%1&quot; already; nothing was restored.</source>
        <translation>Es gibt bereits eine Notiz mit dem Titel „%1“; nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; restored as a copy.</source>
        <translation>Notiz „%1“ als Kopie wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Jotwell ( Tamsel Edition )</source>
        <translation>Jotwell ( Tamsel-Ausgabe )</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Datenbankdatei</translation>
    </message>
    <message>
        <source>Record counter</source>
        <translation>Datensatzzähler</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Show Jotwell</source>
        <translation>Jotwell anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MatchStepper</name>
    <message>
        <source>Match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Notiz speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Anderswo speichern...</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Schließen ohne Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1</source>
        <translation>Änderungen sind erst nach dem Speichern gesichert: %1</translation>
    </message>
    <message>
        <source>Deleted notes and earlier versions are not kept: %1</source>
        <translation>Gelöschte Notizen und frühere Fassungen werden nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>%1 does not look like a Jotwell database. Open it anyway?</source>
        <translation>%1 sieht nicht wie eine Jotwell-Datenbank aus. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Merging %1...</source>
        <translation>%1 wird zusammengeführt...</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 is open in another Jotwell.</source>
        <translation>Änderungen sind erst nach dem Speichern gesichert: %1 ist in einem anderen Jotwell geöffnet.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 holds unsaved changes to %2, and is left as it is.</source>
        <translation>Änderungen sind erst nach dem Speichern gesichert: %1 enthält ungespeicherte Änderungen an %2 und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 holds unsaved changes to untitled notes, and is left as it is.</source>
        <translation>Änderungen sind erst nach dem Speichern gesichert: %1 enthält ungespeicherte Änderungen an unbenannten Notizen und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Jotwell was closed without saving changes to %1. Recover them?</source>
        <translation>Jotwell wurde beendet, ohne die Änderungen an %1 zu speichern. Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 has changed since; Recover applies the changes to it as it is now.</source>
        <translation>%1 hat sich seitdem geändert; Wiederherstellen wendet die Änderungen auf den jetzigen Stand an.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n notes of %1 could be read. Save them anyway?</source>
        <translation>
            <numerusform>Nur %n Notiz von %1 konnte gelesen werden. Trotzdem speichern?</numerusform>
            <numerusform>Nur %n Notizen von %1 konnten gelesen werden. Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since Jotwell last read or saved it.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit Jotwell es zuletzt gelesen oder gespeichert hat.</translation>
    </message>
    <message>
        <source>Merge keeps the notes of both, and both versions of a note changed on each side. Replace writes yours over the file, whose version goes to the backup.</source>
        <translation>Zusammenführen behält die Notizen beider Seiten und beide Fassungen einer Notiz, die auf beiden Seiten geändert wurde. Ersetzen schreibt Ihre Notizen über die Datei; deren Fassung kommt in die Sicherungskopie.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1 added.</source>
        <translation>
            <numerusform>%n Notiz aus %1 hinzugefügt.</numerusform>
            <numerusform>%n Notizen aus %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool set aside %n copies of %1: Ctrl+Shift+M merges them.</source>
        <translation>
            <numerusform>Ein Synchronisationsprogramm hat eine Kopie von %1 beiseitegelegt: Strg+Umschalt+M führt sie zusammen.</numerusform>
            <numerusform>Ein Synchronisationsprogramm hat %n Kopien von %1 beiseitegelegt: Strg+Umschalt+M führt sie zusammen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was removed by another program. Your notes are still here: save them to keep them.</source>
        <translation>%1 wurde von einem anderen Programm entfernt. Ihre Notizen sind noch da: Speichern Sie sie, um sie zu behalten.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Your changes will be merged when you save.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Ihre Änderungen werden beim Speichern zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu geladen.</translation>
    </message>
    <message>
        <source>The note you are writing is not saved yet.</source>
        <translation>Die Notiz, die Sie gerade schreiben, ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The notes could not be saved to %1.</source>
        <translation>Die Notizen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The notes added or changed since the last save will be lost. Go on without saving?</source>
        <translation>Die seit dem letzten Speichern hinzugefügten oder geänderten Notizen gehen verloren. Ohne Speichern fortfahren?</translation>
    </message>
    <message>
        <source>You must fill the title and the body fields!!!</source>
        <translation>Sie müssen den Titel und den Text ausfüllen!!!</translation>
    </message>
    <message>
        <source>This note allready exists!!!</source>
        <translation>Diese Notiz gibt es bereits!!!</translation>
    </message>
    <message>
        <source>The body can&apos;t hold &quot;~&quot;: the file separates a note&apos;s fields with it.</source>
        <translation>Der Text darf kein „~“ enthalten: Die Datei trennt damit die Felder einer Notiz.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold &quot;~&quot;: the file separates a note&apos;s fields with it.</source>
        <translation>Der Titel darf kein „~“ enthalten: Die Datei trennt damit die Felder einer Notiz.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold &quot;^&quot;: the file keeps the body&apos;s line breaks as &quot;^&quot;.</source>
        <translation>Der Text darf kein „^“ enthalten: Die Datei speichert die Zeilenumbrüche des Textes als „^“.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold Ctrl-Z: it ends the file for some programs.</source>
        <translation>Der Text darf kein Strg-Z enthalten: Für manche Programme beendet es die Datei.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold Ctrl-Z: it ends the file for some programs.</source>
        <translation>Der Titel darf kein Strg-Z enthalten: Für manche Programme beendet es die Datei.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold a lone carriage return: it would split the note&apos;s line in the file.</source>
        <translation>Der Text darf keinen einzelnen Wagenrücklauf enthalten: Er würde die Zeile der Notiz in der Datei teilen.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold a carriage return: it would split the note&apos;s line in the file.</source>
        <translation>Der Titel darf keinen Wagenrücklauf enthalten: Er würde die Zeile der Notiz in der Datei teilen.</translation>
    </message>
    <message>
        <source>Change of &quot;%1&quot; undone.</source>
        <translation>Änderung von „%1“ rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Change of &quot;%1&quot; made again.</source>
        <translation>Änderung von „%1“ wiederholt.</translation>
    </message>
    <message>
        <source>New note &quot;%1&quot; removed.</source>
        <translation>Neue Notiz „%1“ entfernt.</translation>
    </message>
    <message>
        <source>New note &quot;%1&quot; added again.</source>
        <translation>Neue Notiz „%1“ erneut hinzugefügt.</translation>
    </message>
    <message>
        <source>Deleted note &quot;%1&quot; restored.</source>
        <translation>Gelöschte Notiz „%1“ wiederhergestellt.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; deleted again.</source>
        <translation>Notiz „%1“ erneut gelöscht.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>A link where a file was expected</source>
        <translation>Eine Verknüpfung, wo eine Datei erwartet wurde</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>A file where a folder was expected</source>
        <translation>Eine Datei, wo ein Ordner erwartet wurde</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Datenträgerfehler</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Datei wird verwendet</translation>
    </message>
    <message>
        <source>File in use by a running program</source>
        <translation>Datei wird von einem laufenden Programm verwendet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>No lock available for the file</source>
        <translation>Keine Sperre für die Datei verfügbar</translation>
    </message>
    <message>
        <source>Unknown system error %1</source>
        <translation>Unbekannter Systemfehler %1</translation>
    </message>
    <message>
        <source>Check that the file and its folder exist.</source>
        <translation>Prüfen Sie, ob die Datei und ihr Ordner existieren.</translation>
    </message>
    <message>
        <source>Check that this is a file, not read-only, and that you may use it and its folder.</source>
        <translation>Prüfen Sie, ob dies eine Datei ist, nicht schreibgeschützt, und ob Sie sie und ihren Ordner verwenden dürfen.</translation>
    </message>
    <message>
        <source>Close some programs, then try again.</source>
        <translation>Schließen Sie einige Programme und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Make room on that disk, or save somewhere else.</source>
        <translation>Schaffen Sie Platz auf diesem Datenträger oder speichern Sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>Record: %1 / %2</source>
        <translation>Datensatz: %1 / %2</translation>
    </message>
    <message>
        <source>Created / Modified at: %1</source>
        <translation>Erstellt / Geändert am: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>in %1, line %2</source>
        <translation>in %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 is too large to open: it needs about %2 MB of memory, and %3 MB are free</source>
        <translation>%1 ist zu groß zum Öffnen: Es braucht etwa %2 MB Arbeitsspeicher, und %3 MB sind frei</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then open it again.</source>
        <translation>Schließen Sie andere Programme, um Arbeitsspeicher freizugeben, und öffnen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No backup of the file could be made beside it, so it was not saved</source>
        <translation>Neben der Datei konnte keine Sicherungskopie angelegt werden, daher wurde sie nicht gespeichert</translation>
    </message>
    <message>
        <source>Its folder takes no new file, so it could only be written in place, and only once a whole copy of it is in %1: %2 Make room there, or save somewhere else.</source>
        <translation>Ihr Ordner nimmt keine neue Datei auf, daher konnte sie nur an Ort und Stelle geschrieben werden, und erst wenn eine vollständige Kopie in %1 liegt: %2 Schaffen Sie dort Platz oder speichern Sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Every save keeps the previous content in this backup, which is a link that another user made in a shared folder: it is not followed. Remove it, or save somewhere else.</source>
        <translation>Jedes Speichern bewahrt den vorigen Inhalt in dieser Sicherungskopie auf; sie ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat, und wird nicht verfolgt. Entfernen Sie sie oder speichern Sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Every save keeps the previous content in this backup, which can&apos;t be reached. Remove it, or save somewhere else.</source>
        <translation>Jedes Speichern bewahrt den vorigen Inhalt in dieser Sicherungskopie auf, die nicht erreichbar ist. Entfernen Sie sie oder speichern Sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Eine Zeile kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: it is reached through a link of another user&apos;s. Save it under another name to keep changes.</source>
        <translation>%1 kann nicht gespeichert werden: Es wird über eine Verknüpfung eines anderen Benutzers erreicht. Speichern Sie unter einem anderen Namen, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: it is not a plain file. Save it under another name to keep changes.</source>
        <translation>%1 kann nicht gespeichert werden: Es ist keine gewöhnliche Datei. Speichern Sie unter einem anderen Namen, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: the file is read-only. Save it under another name to keep changes.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist schreibgeschützt. Speichern Sie unter einem anderen Namen, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: its disk is read-only. Save it under another name to keep changes.</source>
        <translation>%1 kann nicht gespeichert werden: Sein Datenträger ist schreibgeschützt. Speichern Sie unter einem anderen Namen, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: you may not write to the file. Save it under another name to keep changes.</source>
        <translation>%1 kann nicht gespeichert werden: Sie dürfen nicht in die Datei schreiben. Speichern Sie unter einem anderen Namen, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: its folder takes no new file, not even a backup. Save it under another name to keep changes.</source>
        <translation>%1 kann nicht gespeichert werden: Sein Ordner nimmt keine neue Datei auf, nicht einmal eine Sicherungskopie. Speichern Sie unter einem anderen Namen, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: Untitled is open in another Jotwell.</source>
        <translation>Änderungen sind erst nach dem Speichern gesichert: Die unbenannten Notizen sind in einem anderen Jotwell geöffnet.</translation>
    </message>
    <message>
        <source>Jotwell was closed without saving changes to Untitled. Recover them?</source>
        <translation>Jotwell wurde beendet, ohne die Änderungen an den unbenannten Notizen zu speichern. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Untitled has changed since; Recover applies the changes to it as it is now.</source>
        <translation>Die unbenannten Notizen haben sich seitdem geändert; Wiederherstellen wendet die Änderungen auf den jetzigen Stand an.</translation>
    </message>
    <message>
        <source>Save the changes to Untitled?</source>
        <translation>Änderungen an den unbenannten Notizen speichern?</translation>
    </message>
    <message>
        <source>The notes could not be saved to Untitled.</source>
        <translation>Die unbenannten Notizen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>all notes removed</source>
        <translation>alle Notizen entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added</source>
        <translation>
            <numerusform>%n Notiz hinzugefügt</numerusform>
            <numerusform>%n Notizen hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes changed</source>
        <translation>
            <numerusform>%n Notiz geändert</numerusform>
            <numerusform>%n Notizen geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes deleted</source>
        <translation>
            <numerusform>%n Notiz gelöscht</numerusform>
            <numerusform>%n Notizen gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n gelöscht</numerusform>
            <numerusform>%n gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>a note being written</source>
        <translation>eine Notiz in Arbeit</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; a note being written</source>
        <translation>; eine Notiz in Arbeit</translation>
    </message>
</context>
<context>
    <name>NoteHistoryDialog</name>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Fassungen</translation>
    </message>
    <message>
        <source>Version text</source>
        <translation>Text der Fassung</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore as a copy</source>
        <translation>Als Kopie wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Exporting the notes...</source>
        <translation>Die Notizen werden exportiert...</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n Notiz nach %1 exportiert.</numerusform>
            <numerusform>%n Notizen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The notes were exported to %1, but no program could open it.</source>
        <translation>Die Notizen wurden nach %1 exportiert, aber kein Programm konnte die Datei öffnen.</translation>
    </message>
    <message>
        <source>Laying out the pages...</source>
        <translation>Die Seiten werden gesetzt...</translation>
    </message>
    <message>
        <source>The notes fill more than %1 pages. Print them all?</source>
        <translation>Die Notizen füllen mehr als %1 Seiten. Alle drucken?</translation>
    </message>
    <message>
        <source>Printing the notes...</source>
        <translation>Die Notizen werden gedruckt...</translation>
    </message>
</context>
<context>
    <name>OutsideRequests</name>
    <message>
        <source>The text to search for is blank.</source>
        <translation>Der Suchtext ist leer.</translation>
    </message>
    <message>
        <source>The running Jotwell is busy with a command; the note was not added. Try again once it is done.</source>
        <translation>Das laufende Jotwell führt gerade einen Befehl aus; die Notiz wurde nicht hinzugefügt. Versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>The note was not added; the running Jotwell says why.</source>
        <translation>Die Notiz wurde nicht hinzugefügt; das laufende Jotwell sagt, warum.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added from the command line; save to keep it in %2.</source>
        <translation>„%1“ wurde über die Befehlszeile hinzugefügt; speichern Sie, um es in %2 zu behalten.</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>The body on the standard input is longer than a note may be.</source>
        <translation>Der Text auf der Standardeingabe ist länger, als eine Notiz sein darf.</translation>
    </message>
    <message>
        <source>The body on the standard input is not UTF-8 text.</source>
        <translation>Der Text auf der Standardeingabe ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The note is longer than a note may be.</source>
        <translation>Die Notiz ist länger, als eine Notiz sein darf.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder takes no requests; it may be waiting for an answer in its window.</source>
        <translation>Das Jotwell, das in diesem Ordner läuft, nimmt keine Anfragen an; vielleicht wartet es in seinem Fenster auf eine Antwort.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Listenfarbe</translation>
    </message>
    <message>
        <source>List Text attributes</source>
        <translation>Listenschrift</translation>
    </message>
    <message>
        <source>Editor Color</source>
        <translation>Editorfarbe</translation>
    </message>
    <message>
        <source>Editor text attributes</source>
        <translation>Editorschrift</translation>
    </message>
    <message>
        <source>Title list preview</source>
        <translation>Vorschau der Titelliste</translation>
    </message>
    <message>
        <source>note #%1</source>
        <translation>Notiz Nr. %1</translation>
    </message>
    <message>
        <source>This is a sample note</source>
        <translation>Dies ist eine Beispielnotiz</translation>
    </message>
    <message>
        <source>Editor preview</source>
        <translation>Vorschau des Editors</translation>
    </message>
    <message>
        <source>Startup / Shutdown events</source>
        <translation>Start / Beenden</translation>
    </message>
    <message>
        <source>Minimize on startup</source>
        <translation>Beim Start minimieren</translation>
    </message>
    <message>
        <source>Save database on exit</source>
        <translation>Beim Beenden speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StartFolder</name>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot enter the folder %1: %2.</source>
        <translation>In den Ordner %1 kann nicht gewechselt werden: %2.</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Status message</source>
        <translation>Statusmeldung</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message numerus="yes">
        <source>This database is written in Windows-1252, which can&apos;t hold %1 and %n more. Change those characters to save the note.</source>
        <translation>
            <numerusform>Diese Datenbank ist in Windows-1252 geschrieben, das %1 und %n weiteres Zeichen nicht darstellen kann. Ändern Sie diese Zeichen, um die Notiz zu speichern.</numerusform>
            <numerusform>Diese Datenbank ist in Windows-1252 geschrieben, das %1 und %n weitere Zeichen nicht darstellen kann. Ändern Sie diese Zeichen, um die Notiz zu speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>This database is written in Windows-1252, which can&apos;t hold %1. Change those characters to save the note.</source>
        <translation>Diese Datenbank ist in Windows-1252 geschrieben, das %1 nicht darstellen kann. Ändern Sie diese Zeichen, um die Notiz zu speichern.</translation>
    </message>
</context>
<context>
    <name>TitleFilter</name>
    <message>
        <source>Record: %1 / %2 of %3</source>
        <translation>Datensatz: %1 / %2 von %3</translation>
    </message>
    <message>
        <source>Every note is shown again</source>
        <translation>Alle Notizen werden wieder angezeigt</translation>
    </message>
    <message>
        <source>Every note is shown</source>
        <translation>Alle Notizen werden angezeigt</translation>
    </message>
    <message>
        <source>Too little memory to filter the notes</source>
        <translation>Zu wenig Arbeitsspeicher, um die Notizen zu filtern</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Jotwell database (*.jw)</source>
        <translation>Jotwell-Datenbank (*.jw)</translation>
    </message>
    <message>
        <source>Jotwell - Load database</source>
        <translation>Jotwell - Datenbank laden</translation>
    </message>
    <message>
        <source>Jotwell - Save database</source>
        <translation>Jotwell - Datenbank speichern</translation>
    </message>
    <message>
        <source>Jotwell - Merge a database</source>
        <translation>Jotwell - Datenbank zusammenführen</translation>
    </message>
</context>
</TS>
