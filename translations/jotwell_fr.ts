<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Jotwell</source>
        <translation>À propos de Jotwell</translation>
    </message>
    <message>
        <source>( Tamsel Edition )</source>
        <translation>( Édition Tamsel )</translation>
    </message>
    <message>
        <source>Made with care by the Jotwell team</source>
        <translation>Fait avec soin par l’équipe Jotwell</translation>
    </message>
    <message>
        <source>Write to the maker</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <source>The maker&apos;s web page</source>
        <translation>La page web de l’auteur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>BrowsePage</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Note titles</source>
        <translation>Titres des notes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>No notes yet: Ctrl+N writes one.</source>
        <translation>Pas encore de notes&#xa0;: Ctrl+N en écrit une.</translation>
    </message>
</context>
<context>
    <name>ChannelServer</name>
    <message>
        <source>%1 is not a folder of yours alone: this Jotwell does not look for another one running.</source>
        <translation>%1 n’est pas un dossier qui vous appartient à vous seul&#xa0;: ce Jotwell ne cherche pas d’autre Jotwell en cours d’exécution.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder took no request.</source>
        <translation>Le Jotwell ouvert dans ce dossier n’a pas accepté la demande.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder gave no answer that this one understands.</source>
        <translation>Le Jotwell ouvert dans ce dossier n’a donné aucune réponse que celui-ci comprenne.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder does not answer; it may be waiting for an answer in its window.</source>
        <translation>Le Jotwell ouvert dans ce dossier ne répond pas&#xa0;; il attend peut-être une réponse dans sa fenêtre.</translation>
    </message>
    <message>
        <source>Cannot wait for other Jotwells at %1: %2</source>
        <translation>Impossible d’attendre d’autres Jotwell à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The running Jotwell refused a request it does not know.</source>
        <translation>Le Jotwell ouvert a refusé une demande qu’il ne connaît pas.</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nouvelle base de données</translation>
    </message>
    <message>
        <source>Merge a database...</source>
        <translation>Fusionner une base de données...</translation>
    </message>
    <message>
        <source>Undo the last note command</source>
        <translation>Annuler la dernière commande sur les notes</translation>
    </message>
    <message>
        <source>Redo the note command undone</source>
        <translation>Rétablir la commande sur les notes annulée</translation>
    </message>
    <message>
        <source>Deleted notes...</source>
        <translation>Notes supprimées...</translation>
    </message>
    <message>
        <source>History of this note...</source>
        <translation>Historique de cette note...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open a database</source>
        <translation>Ouvrir une base de données</translation>
    </message>
    <message>
        <source>Modify the selected note</source>
        <translation>Modifier la note sélectionnée</translation>
    </message>
    <message>
        <source>Save the database</source>
        <translation>Enregistrer la base de données</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Supprimer la note sélectionnée</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Allways on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Export to notepad</source>
        <translation>Exporter vers l’éditeur de texte</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Jotwell keeps short titled notes in a database file (default.jw), its settings (jotwell.dat) and its last export (notes.txt) in one base folder: FOLDER, the data folder with --data-home, or else the current folder.</source>
        <translation>Jotwell garde de courtes notes titrées dans un fichier de base de données (default.jw), ses paramètres (jotwell.dat) et son dernier export (notes.txt) dans un dossier de base&#xa0;: FOLDER, le dossier de données avec --data-home, ou sinon le dossier courant.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Keep the notes in the user&apos;s data folder, $XDG_DATA_HOME/jotwell (by default ~/.local/share/jotwell).</source>
        <translation>Garder les notes dans le dossier de données de l’utilisateur, $XDG_DATA_HOME/jotwell (par défaut ~/.local/share/jotwell).</translation>
    </message>
    <message>
        <source>Open the window on a new note&apos;s edit page: the running Jotwell&apos;s window when the folder has one.</source>
        <translation>Ouvrir la fenêtre sur la page de saisie d’une nouvelle note&#xa0;: celle du Jotwell ouvert quand le dossier en a un.</translation>
    </message>
    <message>
        <source>Add a note of title TITLE, its body from --body or the standard input: to the running Jotwell&apos;s notes (unsaved, kept by its journal) or else saved to default.jw. A refused note is named on the standard error (status 1).</source>
        <translation>Ajouter une note de titre TITLE, son texte venant de --body ou de l’entrée standard&#xa0;: aux notes du Jotwell ouvert (non enregistrée, gardée par son journal) ou sinon enregistrée dans default.jw. Une note refusée est signalée sur la sortie d’erreur (statut 1).</translation>
    </message>
    <message>
        <source>The body of the note that --add adds.</source>
        <translation>Le texte de la note que --add ajoute.</translation>
    </message>
    <message>
        <source>Print the titles of the notes that hold TEXT, as the search finds them (the running Jotwell&apos;s notes, unsaved ones too, or else default.jw&apos;s), one a line; status 0 when any, 1 when none.</source>
        <translation>Afficher les titres des notes qui contiennent TEXT, comme la recherche les trouve (les notes du Jotwell ouvert, même non enregistrées, ou sinon celles de default.jw), un par ligne&#xa0;; statut 0 s’il y en a, 1 sinon.</translation>
    </message>
    <message>
        <source>The folder to keep the notes in; created when missing.</source>
        <translation>Le dossier où garder les notes&#xa0;; créé s’il n’existe pas.</translation>
    </message>
    <message>
        <source>
Try &apos;jotwell --help&apos; for more.
</source>
        <translation>
Essayez « jotwell --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Give one FOLDER, not %1.</source>
        <translation>Indiquez un seul FOLDER, pas %1.</translation>
    </message>
    <message>
        <source>FOLDER is empty.</source>
        <translation>FOLDER est vide.</translation>
    </message>
    <message>
        <source>Give FOLDER or --data-home, not both.</source>
        <translation>Indiquez FOLDER ou --data-home, pas les deux.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder.</source>
        <translation>Ni XDG_DATA_HOME ni HOME n’indiquent de dossier.</translation>
    </message>
    <message>
        <source>Give one of --new-note, --add and --search.</source>
        <translation>Indiquez une seule option parmi --new-note, --add et --search.</translation>
    </message>
    <message>
        <source>--body goes with --add.</source>
        <translation>--body s’utilise avec --add.</translation>
    </message>
    <message>
        <source>Give each option once.</source>
        <translation>Indiquez chaque option une seule fois.</translation>
    </message>
    <message>
        <source>The text to search for is blank.</source>
        <translation>Le texte à rechercher est vide.</translation>
    </message>
</context>
<context>
    <name>CutShortExit</name>
    <message>
        <source>%1 was cut short by another program while it was read.</source>
        <translation>Un autre programme a tronqué %1 pendant sa lecture.</translation>
    </message>
</context>
<context>
    <name>DeletedNotesDialog</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimée</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Deleted notes</source>
        <translation>Notes supprimées</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>Oublier l’historique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No deleted notes.</source>
        <translation>Aucune note supprimée.</translation>
    </message>
    <message>
        <source>No deleted note holds that text.</source>
        <translation>Aucune note supprimée ne contient ce texte.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>EditPage</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Picture for saving a new note</source>
        <translation>Image de l’enregistrement d’une nouvelle note</translation>
    </message>
    <message>
        <source>Picture for saving a modified note</source>
        <translation>Image de l’enregistrement d’une note modifiée</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texte de la note</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>This note is too long to be edited here; it stays as it is.</source>
        <translation>Cette note est trop longue pour être modifiée ici&#xa0;; elle reste telle quelle.</translation>
    </message>
    <message>
        <source>Delete that note?</source>
        <translation>Supprimer cette note&#xa0;?</translation>
    </message>
    <message>
        <source>Discard the note you are writing?</source>
        <translation>Abandonner la note en cours de rédaction&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>The note was not added: %1 could not be saved.</source>
        <translation>La note n’a pas été ajoutée&#xa0;: impossible d’enregistrer %1.</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>Searching the notes...</source>
        <translation>Recherche dans les notes...</translation>
    </message>
    <message>
        <source>Not found...</source>
        <translation>Introuvable...</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>There is a note titled &quot;%1&quot; already: rename it, then restore this one.</source>
        <translation>Il existe déjà une note intitulée « %1 »&#xa0;: renommez-la, puis restaurez celle-ci.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; restored.</source>
        <translation>Note « %1 » restaurée.</translation>
    </message>
    <message>
        <source>Forget the history of %1? Deleted notes and earlier versions can&apos;t be restored afterwards.</source>
        <translation>Oublier l’historique de %1&#xa0;? Les notes supprimées et les versions antérieures ne pourront plus être restaurées.</translation>
    </message>
    <message>
        <source>The note has changed since its history was shown; it stays as it is.</source>
        <translation>La note a changé depuis l’affichage de son historique&#xa0;; elle reste telle quelle.</translation>
    </message>
    <message>
        <source>There is a note titled &quot;%1&quot; already; nothing was restored.</source>
        <translation>Il existe déjà une note intitulée « %1 »&#xa0;; rien n’a été restauré.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; restored as a copy.</source>
        <translation>Note « %1 » restaurée en copie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Jotwell ( Tamsel Edition )</source>
        <translation>Jotwell ( Édition Tamsel )</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Fichier de base de données</translation>
    </message>
    <message>
        <source>Record counter</source>
        <translation>Compteur d’enregistrements</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Show Jotwell</source>
        <translation>Afficher Jotwell</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MatchStepper</name>
    <message>
        <source>Match %1 of %2</source>
        <translation>Résultat %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Enregistrer ailleurs...</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1</source>
        <translation>Les modifications ne sont pas en sécurité avant l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted notes and earlier versions are not kept: %1</source>
        <translation>Les notes supprimées et les versions antérieures ne sont pas conservées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 does not look like a Jotwell database. Open it anyway?</source>
        <translation>%1 ne ressemble pas à une base de données Jotwell. L’ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Merging %1...</source>
        <translation>Fusion de %1...</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 is open in another Jotwell.</source>
        <translation>Les modifications ne sont pas en sécurité avant l’enregistrement&#xa0;: %1 est ouvert dans un autre Jotwell.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 holds unsaved changes to %2, and is left as it is.</source>
        <translation>Les modifications ne sont pas en sécurité avant l’enregistrement&#xa0;: %1 contient des modifications non enregistrées de %2 et reste tel quel.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 holds unsaved changes to untitled notes, and is left as it is.</source>
        <translation>Les modifications ne sont pas en sécurité avant l’enregistrement&#xa0;: %1 contient des modifications non enregistrées de notes sans nom et reste tel quel.</translation>
    </message>
    <message>
        <source>Jotwell was closed without saving changes to %1. Recover them?</source>
        <translation>Jotwell a été fermé sans enregistrer les modifications de %1. Les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has changed since; Recover applies the changes to it as it is now.</source>
        <translation>%1 a changé depuis&#xa0;; Récupérer applique les modifications à son état actuel.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n notes of %1 could be read. Save them anyway?</source>
        <translation>
            <numerusform>Seule %n note de %1 a pu être lue. L’enregistrer quand même&#xa0;?</numerusform>
            <numerusform>Seules %n notes de %1 ont pu être lues. Les enregistrer quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since Jotwell last read or saved it.</source>
        <translation>%1 a été modifié sur le disque depuis que Jotwell l’a lu ou enregistré pour la dernière fois.</translation>
    </message>
    <message>
        <source>Merge keeps the notes of both, and both versions of a note changed on each side. Replace writes yours over the file, whose version goes to the backup.</source>
        <translation>Fusionner garde les notes des deux côtés, et les deux versions d’une note modifiée de chaque côté. Remplacer écrit les vôtres par-dessus le fichier, dont la version va dans la sauvegarde.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1 added.</source>
        <translation>
            <numerusform>%n note de %1 ajoutée.</numerusform>
            <numerusform>%n notes de %1 ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool set aside %n copies of %1: Ctrl+Shift+M merges them.</source>
        <translation>
            <numerusform>Un outil de synchronisation a mis de côté une copie de %1&#xa0;: Ctrl+Maj+M la fusionne.</numerusform>
            <numerusform>Un outil de synchronisation a mis de côté %n copies de %1&#xa0;: Ctrl+Maj+M les fusionne.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was removed by another program. Your notes are still here: save them to keep them.</source>
        <translation>%1 a été supprimé par un autre programme. Vos notes sont toujours là&#xa0;: enregistrez-les pour les garder.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Your changes will be merged when you save.</source>
        <translation>%1 a été modifié par un autre programme. Vos modifications seront fusionnées à l’enregistrement.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>%1 a été modifié par un autre programme et a été rechargé.</translation>
    </message>
    <message>
        <source>The note you are writing is not saved yet.</source>
        <translation>La note en cours de rédaction n’est pas encore enregistrée.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The notes could not be saved to %1.</source>
        <translation>Impossible d’enregistrer les notes dans %1.</translation>
    </message>
    <message>
        <source>The notes added or changed since the last save will be lost. Go on without saving?</source>
        <translation>Les notes ajoutées ou modifiées depuis le dernier enregistrement seront perdues. Continuer sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>You must fill the title and the body fields!!!</source>
        <translation>Vous devez remplir le titre et le texte&#xa0;!!!</translation>
    </message>
    <message>
        <source>This note allready exists!!!</source>
        <translation>Cette note existe déjà&#xa0;!!!</translation>
    </message>
    <message>
        <source>The body can&apos;t hold &quot;~&quot;: the file separates a note&apos;s fields with it.</source>
        <translation>Le texte ne peut pas contenir « ~ »&#xa0;: le fichier s’en sert pour séparer les champs d’une note.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold &quot;~&quot;: the file separates a note&apos;s fields with it.</source>
        <translation>Le titre ne peut pas contenir « ~ »&#xa0;: le fichier s’en sert pour séparer les champs d’une note.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold &quot;^&quot;: the file keeps the body&apos;s line breaks as &quot;^&quot;.</source>
        <translation>Le texte ne peut pas contenir « ^ »&#xa0;: le fichier note les sauts de ligne du texte par « ^ ».</translation>
    </message>
    <message>
        <source>The body can&apos;t hold Ctrl-Z: it ends the file for some programs.</source>
        <translation>Le texte ne peut pas contenir Ctrl-Z&#xa0;: pour certains programmes, il marque la fin du fichier.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold Ctrl-Z: it ends the file for some programs.</source>
        <translation>Le titre ne peut pas contenir Ctrl-Z&#xa0;: pour certains programmes, il marque la fin du fichier.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold a lone carriage return: it would split the note&apos;s line in the file.</source>
        <translation>Le texte ne peut pas contenir de retour chariot isolé&#xa0;: il couperait la ligne de la note dans le fichier.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold a carriage return: it would split the note&apos;s line in the file.</source>
        <translation>Le titre ne peut pas contenir de retour chariot&#xa0;: il couperait la ligne de la note dans le fichier.</translation>
    </message>
    <message>
        <source>Change of &quot;%1&quot; undone.</source>
        <translation>Modification de « %1 » annulée.</translation>
    </message>
    <message>
        <source>Change of &quot;%1&quot; made again.</source>
        <translation>Modification de « %1 » rétablie.</translation>
    </message>
    <message>
        <source>New note &quot;%1&quot; removed.</source>
        <translation>Nouvelle note « %1 » retirée.</translation>
    </message>
    <message>
        <source>New note &quot;%1&quot; added again.</source>
        <translation>Nouvelle note « %1 » de nouveau ajoutée.</translation>
    </message>
    <message>
        <source>Deleted note &quot;%1&quot; restored.</source>
        <translation>Note supprimée « %1 » restaurée.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; deleted again.</source>
        <translation>Note « %1 » de nouveau supprimée.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>A link where a file was expected</source>
        <translation>Un lien à la place d’un fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>A file where a folder was expected</source>
        <translation>Un fichier à la place d’un dossier</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Erreur de disque</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Fichier en cours d’utilisation</translation>
    </message>
    <message>
        <source>File in use by a running program</source>
        <translation>Fichier utilisé par un programme en cours d’exécution</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>No lock available for the file</source>
        <translation>Aucun verrou disponible pour le fichier</translation>
    </message>
    <message>
        <source>Unknown system error %1</source>
        <translation>Erreur système inconnue %1</translation>
    </message>
    <message>
        <source>Check that the file and its folder exist.</source>
        <translation>Vérifiez que le fichier et son dossier existent.</translation>
    </message>
    <message>
        <source>Check that this is a file, not read-only, and that you may use it and its folder.</source>
        <translation>Vérifiez qu’il s’agit d’un fichier, qu’il n’est pas en lecture seule et que vous pouvez l’utiliser, ainsi que son dossier.</translation>
    </message>
    <message>
        <source>Close some programs, then try again.</source>
        <translation>Fermez quelques programmes, puis réessayez.</translation>
    </message>
    <message>
        <source>Make room on that disk, or save somewhere else.</source>
        <translation>Libérez de la place sur ce disque ou enregistrez ailleurs.</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Choisissez un nom plus court.</translation>
    </message>
    <message>
        <source>Record: %1 / %2</source>
        <translation>Enregistrement&#xa0;: %1 / %2</translation>
    </message>
    <message>
        <source>Created / Modified at: %1</source>
        <translation>Créée / modifiée le&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>in %1, line %2</source>
        <translation>dans %1, ligne %2</translation>
    </message>
    <message>
        <source>%1 is too large to open: it needs about %2 MB of memory, and %3 MB are free</source>
        <translation>%1 est trop volumineux pour être ouvert&#xa0;: il faut environ %2 Mo de mémoire, et %3 Mo sont libres</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then open it again.</source>
        <translation>Fermez d’autres programmes pour libérer de la mémoire, puis ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <source>No backup of the file could be made beside it, so it was not saved</source>
        <translation>Aucune sauvegarde du fichier n’a pu être faite à côté de lui, il n’a donc pas été enregistré</translation>
    </message>
    <message>
        <source>Its folder takes no new file, so it could only be written in place, and only once a whole copy of it is in %1: %2 Make room there, or save somewhere else.</source>
        <translation>Son dossier n’accepte aucun nouveau fichier&#xa0;: il ne pouvait être écrit que sur place, et seulement une fois une copie complète placée dans %1&#xa0;: %2 Libérez de la place là-bas ou enregistrez ailleurs.</translation>
    </message>
    <message>
        <source>Every save keeps the previous content in this backup, which is a link that another user made in a shared folder: it is not followed. Remove it, or save somewhere else.</source>
        <translation>Chaque enregistrement garde le contenu précédent dans cette sauvegarde, qui est un lien créé par un autre utilisateur dans un dossier partagé&#xa0;: il n’est pas suivi. Supprimez-le ou enregistrez ailleurs.</translation>
    </message>
    <message>
        <source>Every save keeps the previous content in this backup, which can&apos;t be reached. Remove it, or save somewhere else.</source>
        <translation>Chaque enregistrement garde le contenu précédent dans cette sauvegarde, qui est inaccessible. Supprimez-la ou enregistrez ailleurs.</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossible d’insérer une ligne</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: it is reached through a link of another user&apos;s. Save it under another name to keep changes.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: on y accède par un lien d’un autre utilisateur. Enregistrez sous un autre nom pour garder les modifications.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: it is not a plain file. Save it under another name to keep changes.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: ce n’est pas un fichier ordinaire. Enregistrez sous un autre nom pour garder les modifications.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: the file is read-only. Save it under another name to keep changes.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est en lecture seule. Enregistrez sous un autre nom pour garder les modifications.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: its disk is read-only. Save it under another name to keep changes.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: son disque est en lecture seule. Enregistrez sous un autre nom pour garder les modifications.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: you may not write to the file. Save it under another name to keep changes.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: vous n’avez pas le droit d’écrire dans le fichier. Enregistrez sous un autre nom pour garder les modifications.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: its folder takes no new file, not even a backup. Save it under another name to keep changes.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: son dossier n’accepte aucun nouveau fichier, pas même une sauvegarde. Enregistrez sous un autre nom pour garder les modifications.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: Untitled is open in another Jotwell.</source>
        <translation>Les modifications ne sont pas en sécurité avant l’enregistrement&#xa0;: les notes sans nom sont ouvertes dans un autre Jotwell.</translation>
    </message>
    <message>
        <source>Jotwell was closed without saving changes to Untitled. Recover them?</source>
        <translation>Jotwell a été fermé sans enregistrer les modifications des notes sans nom. Les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>Untitled has changed since; Recover applies the changes to it as it is now.</source>
        <translation>Les notes sans nom ont changé depuis&#xa0;; Récupérer applique les modifications à leur état actuel.</translation>
    </message>
    <message>
        <source>Save the changes to Untitled?</source>
        <translation>Enregistrer les modifications des notes sans nom&#xa0;?</translation>
    </message>
    <message>
        <source>The notes could not be saved to Untitled.</source>
        <translation>Impossible d’enregistrer les notes sans nom.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>all notes removed</source>
        <translation>toutes les notes retirées</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added</source>
        <translation>
            <numerusform>%n note ajoutée</numerusform>
            <numerusform>%n notes ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes changed</source>
        <translation>
            <numerusform>%n note modifiée</numerusform>
            <numerusform>%n notes modifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes deleted</source>
        <translation>
            <numerusform>%n note supprimée</numerusform>
            <numerusform>%n notes supprimées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modifiée</numerusform>
            <numerusform>%n modifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n supprimée</numerusform>
            <numerusform>%n supprimées</numerusform>
        </translation>
    </message>
    <message>
        <source>a note being written</source>
        <translation>une note en cours de rédaction</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; a note being written</source>
        <translation>&#xa0;; une note en cours de rédaction</translation>
    </message>
</context>
<context>
    <name>NoteHistoryDialog</name>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Version text</source>
        <translation>Texte de la version</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore as a copy</source>
        <translation>Restaurer en copie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique de %1</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Exporting the notes...</source>
        <translation>Exportation des notes...</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n note exportée vers %1.</numerusform>
            <numerusform>%n notes exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The notes were exported to %1, but no program could open it.</source>
        <translation>Les notes ont été exportées vers %1, mais aucun programme n’a pu l’ouvrir.</translation>
    </message>
    <message>
        <source>Laying out the pages...</source>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <source>The notes fill more than %1 pages. Print them all?</source>
        <translation>Les notes remplissent plus de %1 pages. Tout imprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Printing the notes...</source>
        <translation>Impression des notes...</translation>
    </message>
</context>
<context>
    <name>OutsideRequests</name>
    <message>
        <source>The text to search for is blank.</source>
        <translation>Le texte à rechercher est vide.</translation>
    </message>
    <message>
        <source>The running Jotwell is busy with a command; the note was not added. Try again once it is done.</source>
        <translation>Le Jotwell ouvert exécute une commande&#xa0;; la note n’a pas été ajoutée. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>The note was not added; the running Jotwell says why.</source>
        <translation>La note n’a pas été ajoutée&#xa0;; le Jotwell ouvert indique pourquoi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added from the command line; save to keep it in %2.</source>
        <translation>« %1 » a été ajoutée depuis la ligne de commande&#xa0;; enregistrez pour la garder dans %2.</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L’imprimante sélectionnée n’est pas valide</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>The body on the standard input is longer than a note may be.</source>
        <translation>Le texte sur l’entrée standard est plus long qu’une note ne peut l’être.</translation>
    </message>
    <message>
        <source>The body on the standard input is not UTF-8 text.</source>
        <translation>Le texte sur l’entrée standard n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The note is longer than a note may be.</source>
        <translation>La note est plus longue qu’une note ne peut l’être.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder takes no requests; it may be waiting for an answer in its window.</source>
        <translation>Le Jotwell ouvert dans ce dossier n’accepte aucune demande&#xa0;; il attend peut-être une réponse dans sa fenêtre.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Couleur liste</translation>
    </message>
    <message>
        <source>List Text attributes</source>
        <translation>Police liste</translation>
    </message>
    <message>
        <source>Editor Color</source>
        <translation>Couleur éditeur</translation>
    </message>
    <message>
        <source>Editor text attributes</source>
        <translation>Police éditeur</translation>
    </message>
    <message>
        <source>Title list preview</source>
        <translation>Aperçu de la liste des titres</translation>
    </message>
    <message>
        <source>note #%1</source>
        <translation>note nº %1</translation>
    </message>
    <message>
        <source>This is a sample note</source>
        <translation>Ceci est une note d’exemple</translation>
    </message>
    <message>
        <source>Editor preview</source>
        <translation>Aperçu de l’éditeur</translation>
    </message>
    <message>
        <source>Startup / Shutdown events</source>
        <translation>Démarrage / Arrêt</translation>
    </message>
    <message>
        <source>Minimize on startup</source>
        <translation>Réduire au démarrage</translation>
    </message>
    <message>
        <source>Save database on exit</source>
        <translation>Enregistrer en quittant</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>StartFolder</name>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot enter the folder %1: %2.</source>
        <translation>Impossible d’entrer dans le dossier %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Status message</source>
        <translation>Message d’état</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message numerus="yes">
        <source>This database is written in Windows-1252, which can&apos;t hold %1 and %n more. Change those characters to save the note.</source>
        <translation>
            <numerusform>Cette base de données est écrite en Windows-1252, qui ne peut pas contenir %1 et %n autre caractère. Changez ces caractères pour enregistrer la note.</numerusform>
            <numerusform>Cette base de données est écrite en Windows-1252, qui ne peut pas contenir %1 et %n autres caractères. Changez ces caractères pour enregistrer la note.</numerusform>
        </translation>
    </message>
    <message>
        <source>This database is written in Windows-1252, which can&apos;t hold %1. Change those characters to save the note.</source>
        <translation>Cette base de données est écrite en Windows-1252, qui ne peut pas contenir %1. Changez ces caractères pour enregistrer la note.</translation>
    </message>
</context>
<context>
    <name>TitleFilter</name>
    <message>
        <source>Record: %1 / %2 of %3</source>
        <translation>Enregistrement&#xa0;: %1 / %2 sur %3</translation>
    </message>
    <message>
        <source>Every note is shown again</source>
        <translation>Toutes les notes sont de nouveau affichées</translation>
    </message>
    <message>
        <source>Every note is shown</source>
        <translation>Toutes les notes sont affichées</translation>
    </message>
    <message>
        <source>Too little memory to filter the notes</source>
        <translation>Trop peu de mémoire pour filtrer les notes</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Jotwell database (*.jw)</source>
        <translation>Base de données Jotwell (*.jw)</translation>
    </message>
    <message>
        <source>Jotwell - Load database</source>
        <translation>Jotwell - Charger une base de données</translation>
    </message>
    <message>
        <source>Jotwell - Save database</source>
        <translation>Jotwell - Enregistrer la base de données</translation>
    </message>
    <message>
        <source>Jotwell - Merge a database</source>
        <translation>Jotwell - Fusionner une base de données</translation>
    </message>
</context>
</TS>
