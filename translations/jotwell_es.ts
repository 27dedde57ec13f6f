<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Jotwell</source>
        <translation>Acerca de Jotwell</translation>
    </message>
    <message>
        <source>( Tamsel Edition )</source>
        <translation>( Edición Tamsel )</translation>
    </message>
    <message>
        <source>Made with care by the Jotwell team</source>
        <translation>Hecho con cariño por el equipo de Jotwell</translation>
    </message>
    <message>
        <source>Write to the maker</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>The maker&apos;s web page</source>
        <translation>La página web del autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>BrowsePage</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Note titles</source>
        <translation>Títulos de las notas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>No notes yet: Ctrl+N writes one.</source>
        <translation>Aún no hay notas: Ctrl+N escribe una.</translation>
    </message>
</context>
<context>
    <name>ChannelServer</name>
    <message>
        <source>%1 is not a folder of yours alone: this Jotwell does not look for another one running.</source>
        <translation>%1 no es una carpeta solo suya: este Jotwell no busca otro en ejecución.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder took no request.</source>
        <translation>El Jotwell que se ejecuta en esta carpeta no aceptó la petición.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder gave no answer that this one understands.</source>
        <translation>El Jotwell que se ejecuta en esta carpeta no dio ninguna respuesta que este entienda.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder does not answer; it may be waiting for an answer in its window.</source>
        <translation>El Jotwell que se ejecuta en esta carpeta no responde; puede que esté esperando una respuesta en su ventana.</translation>
    </message>
    <message>
        <source>Cannot wait for other Jotwells at %1: %2</source>
        <translation>No se puede esperar a otros Jotwell en %1: %2</translation>
    </message>
    <message>
        <source>The running Jotwell refused a request it does not know.</source>
        <translation>El Jotwell en ejecución rechazó una petición que no conoce.</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Base de datos nueva</translation>
    </message>
    <message>
        <source>Merge a database...</source>
        <translation>Combinar una base de datos...</translation>
    </message>
    <message>
        <source>Undo the last note command</source>
        <translation>Deshacer la última orden sobre las notas</translation>
    </message>
    <message>
        <source>Redo the note command undone</source>
        <translation>Rehacer la orden sobre las notas deshecha</translation>
    </message>
    <message>
        <source>Deleted notes...</source>
        <translation>Notas eliminadas...</translation>
    </message>
    <message>
        <source>History of this note...</source>
        <translation>Historial de esta nota...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open a database</source>
        <translation>Abrir una base de datos</translation>
    </message>
    <message>
        <source>Modify the selected note</source>
        <translation>Modificar la nota seleccionada</translation>
    </message>
    <message>
        <source>Save the database</source>
        <translation>Guardar la base de datos</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Eliminar la nota seleccionada</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Allways on top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Export to notepad</source>
        <translation>Exportar al editor de texto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Más botones</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Jotwell keeps short titled notes in a database file (default.jw), its settings (jotwell.dat) and its last export (notes.txt) in one base folder: FOLDER, the data folder with --data-home, or else the current folder.</source>
        <translation>Jotwell guarda notas breves con título en un archivo de base de datos (default.jw), sus ajustes (jotwell.dat) y su última exportación (notes.txt) en una carpeta base: FOLDER, la carpeta de datos con --data-home o, si no, la carpeta actual.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Keep the notes in the user&apos;s data folder, $XDG_DATA_HOME/jotwell (by default ~/.local/share/jotwell).</source>
        <translation>Guardar las notas en la carpeta de datos del usuario, $XDG_DATA_HOME/jotwell (de forma predeterminada ~/.local/share/jotwell).</translation>
    </message>
    <message>
        <source>Open the window on a new note&apos;s edit page: the running Jotwell&apos;s window when the folder has one.</source>
        <translation>Abrir la ventana en la página de edición de una nota nueva: la ventana del Jotwell en ejecución si la carpeta tiene uno.</translation>
    </message>
    <message>
        <source>Add a note of title TITLE, its body from --body or the standard input: to the running Jotwell&apos;s notes (unsaved, kept by its journal) or else saved to default.jw. A refused note is named on the standard error (status 1).</source>
        <translation>Añadir una nota con el título TITLE y el texto de --body o de la entrada estándar: a las notas del Jotwell en ejecución (sin guardar, conservada por su diario) o, si no, guardada en default.jw. Una nota rechazada se indica en la salida de error (estado 1).</translation>
    </message>
    <message>
        <source>The body of the note that --add adds.</source>
        <translation>El texto de la nota que añade --add.</translation>
    </message>
    <message>
        <source>Print the titles of the notes that hold TEXT, as the search finds them (the running Jotwell&apos;s notes, unsaved ones too, or else default.jw&apos;s), one a line; status 0 when any, 1 when none.</source>
        <translation>Mostrar los títulos de las notas que contienen TEXT, tal como los encuentra la búsqueda (las notas del Jotwell en ejecución, también las no guardadas, o si no las de default.jw), uno por línea; estado 0 si hay alguna, 1 si no hay ninguna.</translation>
    </message>
    <message>
        <source>The folder to keep the notes in; created when missing.</source>
        <translation>La carpeta donde guardar las notas; se crea si no existe.</translation>
    </message>
    <message>
        <source>
Try &apos;jotwell --help&apos; for more.
</source>
        <translation>
Pruebe «jotwell --help» para saber más.
</translation>
    </message>
    <message>
        <source>Give one FOLDER, not %1.</source>
        <translation>Indique una sola FOLDER, no %1.</translation>
    </message>
    <message>
        <source>FOLDER is empty.</source>
        <translation>FOLDER está vacía.</translation>
    </message>
    <message>
        <source>Give FOLDER or --data-home, not both.</source>
        <translation>Indique FOLDER o --data-home, no ambos.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder.</source>
        <translation>Ni XDG_DATA_HOME ni HOME indican una carpeta.</translation>
    </message>
    <message>
        <source>Give one of --new-note, --add and --search.</source>
        <translation>Indique solo una de --new-note, --add y --search.</translation>
    </message>
    <message>
        <source>--body goes with --add.</source>
        <translation>--body va con --add.</translation>
    </message>
    <message>
        <source>Give each option once.</source>
        <translation>Indique cada opción una sola vez.</translation>
    </message>
    <message>
        <source>The text to search for is blank.</source>
        <translation>El texto que buscar está vacío.</translation>
    </message>
</context>
<context>
    <name>CutShortExit</name>
    <message>
        <source>%1 was cut short by another program while it was read.</source>
        <translation>Otro programa acortó %1 mientras se leía.</translation>
    </message>
</context>
<context>
    <name>DeletedNotesDialog</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Deleted notes</source>
        <translation>Notas eliminadas</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>Olvidar el historial</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No deleted notes.</source>
        <translation>No hay notas eliminadas.</translation>
    </message>
    <message>
        <source>No deleted note holds that text.</source>
        <translation>Ninguna nota eliminada contiene ese texto.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>EditPage</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Picture for saving a new note</source>
        <translation>Imagen para guardar una nota nueva</translation>
    </message>
    <message>
        <source>Picture for saving a modified note</source>
        <translation>Imagen para guardar una nota modificada</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Modificar nota</translation>
    </message>
    <message>
        <source>This note is too long to be edited here; it stays as it is.</source>
        <translation>Esta nota es demasiado larga para editarla aquí; se queda como está.</translation>
    </message>
    <message>
        <source>Delete that note?</source>
        <translation>¿Eliminar esa nota?</translation>
    </message>
    <message>
        <source>Discard the note you are writing?</source>
        <translation>¿Descartar la nota que está escribiendo?</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>The note was not added: %1 could not be saved.</source>
        <translation>La nota no se añadió: no se pudo guardar %1.</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>Searching the notes...</source>
        <translation>Buscando en las notas...</translation>
    </message>
    <message>
        <source>Not found...</source>
        <translation>No encontrado...</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>There is a note titled &quot;%1&quot; already: rename it, then restore this one.</source>
        <translation>Ya existe una nota titulada «%1»: cámbiele el nombre y después restaure esta.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; restored.</source>
        <translation>Nota «%1» restaurada.</translation>
    </message>
    <message>
        <source>Forget the history of %1? Deleted notes and earlier versions can&apos;t be restored afterwards.</source>
        <translation>¿Olvidar el historial de %1? Después no se podrán restaurar las notas eliminadas ni las versiones anteriores.</translation>
    </message>
    <message>
        <source>The note has changed since its history was shown; it stays as it is.</source>
        <translation>La nota ha cambiado desde que se mostró su historial; se queda como está.</translation>
    </message>
    <message>
        <source>There is a note titled &quot;%1&quot; already; nothing was restored.</source>
        <translation>Ya existe una nota titulada «%1»; no se restauró nada.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; restored as a copy.</source>
        <translation>Nota «%1» restaurada como copia.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Jotwell ( Tamsel Edition )</source>
        <translation>Jotwell ( Edición Tamsel )</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Archivo de base de datos</translation>
    </message>
    <message>
        <source>Record counter</source>
        <translation>Contador de registros</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Show Jotwell</source>
        <translation>Mostrar Jotwell</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MatchStepper</name>
    <message>
        <source>Match %1 of %2</source>
        <translation>Coincidencia %1 de %2</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Guardar en otro sitio...</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1</source>
        <translation>Los cambios no están a salvo hasta que guarde: %1</translation>
    </message>
    <message>
        <source>Deleted notes and earlier versions are not kept: %1</source>
        <translation>No se conservan las notas eliminadas ni las versiones anteriores: %1</translation>
    </message>
    <message>
        <source>%1 does not look like a Jotwell database. Open it anyway?</source>
        <translation>%1 no parece una base de datos de Jotwell. ¿Abrirla de todos modos?</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Merging %1...</source>
        <translation>Combinando %1...</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 is open in another Jotwell.</source>
        <translation>Los cambios no están a salvo hasta que guarde: %1 está abierto en otro Jotwell.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 holds unsaved changes to %2, and is left as it is.</source>
        <translation>Los cambios no están a salvo hasta que guarde: %1 contiene cambios sin guardar de %2 y se deja como está.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: %1 holds unsaved changes to untitled notes, and is left as it is.</source>
        <translation>Los cambios no están a salvo hasta que guarde: %1 contiene cambios sin guardar de notas sin nombre y se deja como está.</translation>
    </message>
    <message>
        <source>Jotwell was closed without saving changes to %1. Recover them?</source>
        <translation>Jotwell se cerró sin guardar los cambios de %1. ¿Recuperarlos?</translation>
    </message>
    <message>
        <source>%1 has changed since; Recover applies the changes to it as it is now.</source>
        <translation>%1 ha cambiado desde entonces; Recuperar aplica los cambios a su estado actual.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n notes of %1 could be read. Save them anyway?</source>
        <translation>
            <numerusform>Solo se pudo leer %n nota de %1. ¿Guardarla de todos modos?</numerusform>
            <numerusform>Solo se pudieron leer %n notas de %1. ¿Guardarlas de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since Jotwell last read or saved it.</source>
        <translation>%1 ha cambiado en el disco desde la última vez que Jotwell lo leyó o guardó.</translation>
    </message>
    <message>
        <source>Merge keeps the notes of both, and both versions of a note changed on each side. Replace writes yours over the file, whose version goes to the backup.</source>
        <translation>Combinar conserva las notas de ambos lados y las dos versiones de una nota cambiada en cada lado. Reemplazar escribe las suyas sobre el archivo, cuya versión pasa a la copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1 added.</source>
        <translation>
            <numerusform>Se añadió %n nota de %1.</numerusform>
            <numerusform>Se añadieron %n notas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool set aside %n copies of %1: Ctrl+Shift+M merges them.</source>
        <translation>
            <numerusform>Una herramienta de sincronización apartó una copia de %1: Ctrl+Mayús+M la combina.</numerusform>
            <numerusform>Una herramienta de sincronización apartó %n copias de %1: Ctrl+Mayús+M las combina.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was removed by another program. Your notes are still here: save them to keep them.</source>
        <translation>Otro programa eliminó %1. Sus notas siguen aquí: guárdelas para conservarlas.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Your changes will be merged when you save.</source>
        <translation>Otro programa cambió %1. Sus cambios se combinarán al guardar.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>Otro programa cambió %1 y se ha vuelto a cargar.</translation>
    </message>
    <message>
        <source>The note you are writing is not saved yet.</source>
        <translation>La nota que está escribiendo aún no se ha guardado.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>The notes could not be saved to %1.</source>
        <translation>No se pudieron guardar las notas en %1.</translation>
    </message>
    <message>
        <source>The notes added or changed since the last save will be lost. Go on without saving?</source>
        <translation>Se perderán las notas añadidas o cambiadas desde la última vez que guardó. ¿Continuar sin guardar?</translation>
    </message>
    <message>
        <source>You must fill the title and the body fields!!!</source>
        <translation>¡¡¡Debe rellenar el título y el texto!!!</translation>
    </message>
    <message>
        <source>This note allready exists!!!</source>
        <translation>¡¡¡Esta nota ya existe!!!</translation>
    </message>
    <message>
        <source>The body can&apos;t hold &quot;~&quot;: the file separates a note&apos;s fields with it.</source>
        <translation>El texto no puede contener «~»: el archivo separa con él los campos de una nota.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold &quot;~&quot;: the file separates a note&apos;s fields with it.</source>
        <translation>El título no puede contener «~»: el archivo separa con él los campos de una nota.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold &quot;^&quot;: the file keeps the body&apos;s line breaks as &quot;^&quot;.</source>
        <translation>El texto no puede contener «^»: el archivo guarda los saltos de línea del texto como «^».</translation>
    </message>
    <message>
        <source>The body can&apos;t hold Ctrl-Z: it ends the file for some programs.</source>
        <translation>El texto no puede contener Ctrl-Z: para algunos programas marca el final del archivo.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold Ctrl-Z: it ends the file for some programs.</source>
        <translation>El título no puede contener Ctrl-Z: para algunos programas marca el final del archivo.</translation>
    </message>
    <message>
        <source>The body can&apos;t hold a lone carriage return: it would split the note&apos;s line in the file.</source>
        <translation>El texto no puede contener un retorno de carro suelto: partiría la línea de la nota en el archivo.</translation>
    </message>
    <message>
        <source>The title can&apos;t hold a carriage return: it would split the note&apos;s line in the file.</source>
        <translation>El título no puede contener un retorno de carro: partiría la línea de la nota en el archivo.</translation>
    </message>
    <message>
        <source>Change of &quot;%1&quot; undone.</source>
        <translation>Cambio de «%1» deshecho.</translation>
    </message>
    <message>
        <source>Change of &quot;%1&quot; made again.</source>
        <translation>Cambio de «%1» rehecho.</translation>
    </message>
    <message>
        <source>New note &quot;%1&quot; removed.</source>
        <translation>Nota nueva «%1» quitada.</translation>
    </message>
    <message>
        <source>New note &quot;%1&quot; added again.</source>
        <translation>Nota nueva «%1» añadida de nuevo.</translation>
    </message>
    <message>
        <source>Deleted note &quot;%1&quot; restored.</source>
        <translation>Nota eliminada «%1» restaurada.</translation>
    </message>
    <message>
        <source>Note &quot;%1&quot; deleted again.</source>
        <translation>Nota «%1» eliminada de nuevo.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>A link where a file was expected</source>
        <translation>Un enlace donde se esperaba un archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>A file where a folder was expected</source>
        <translation>Un archivo donde se esperaba una carpeta</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Error de disco</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <source>File in use by a running program</source>
        <translation>Archivo en uso por un programa en ejecución</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>No lock available for the file</source>
        <translation>No hay ningún bloqueo disponible para el archivo</translation>
    </message>
    <message>
        <source>Unknown system error %1</source>
        <translation>Error del sistema desconocido %1</translation>
    </message>
    <message>
        <source>Check that the file and its folder exist.</source>
        <translation>Compruebe que el archivo y su carpeta existen.</translation>
    </message>
    <message>
        <source>Check that this is a file, not read-only, and that you may use it and its folder.</source>
        <translation>Compruebe que es un archivo, que no es de solo lectura y que puede usarlo a él y a su carpeta.</translation>
    </message>
    <message>
        <source>Close some programs, then try again.</source>
        <translation>Cierre algunos programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Make room on that disk, or save somewhere else.</source>
        <translation>Libere espacio en ese disco o guarde en otro sitio.</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>Record: %1 / %2</source>
        <translation>Registro: %1 / %2</translation>
    </message>
    <message>
        <source>Created / Modified at: %1</source>
        <translation>Creada / modificada el: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>in %1, line %2</source>
        <translation>en %1, línea %2</translation>
    </message>
    <message>
        <source>%1 is too large to open: it needs about %2 MB of memory, and %3 MB are free</source>
        <translation>%1 es demasiado grande para abrirlo: necesita unos %2 MB de memoria y hay %3 MB libres</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then open it again.</source>
        <translation>Cierre otros programas para liberar memoria y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>No backup of the file could be made beside it, so it was not saved</source>
        <translation>No se pudo hacer una copia de seguridad del archivo junto a él, así que no se guardó</translation>
    </message>
    <message>
        <source>Its folder takes no new file, so it could only be written in place, and only once a whole copy of it is in %1: %2 Make room there, or save somewhere else.</source>
        <translation>Su carpeta no admite archivos nuevos, así que solo podía escribirse en su sitio, y solo cuando hubiera una copia completa en %1: %2 Libere espacio allí o guarde en otro sitio.</translation>
    </message>
    <message>
        <source>Every save keeps the previous content in this backup, which is a link that another user made in a shared folder: it is not followed. Remove it, or save somewhere else.</source>
        <translation>Cada vez que guarda, el contenido anterior se conserva en esta copia de seguridad, que es un enlace creado por otro usuario en una carpeta compartida: no se sigue. Elimínelo o guarde en otro sitio.</translation>
    </message>
    <message>
        <source>Every save keeps the previous content in this backup, which can&apos;t be reached. Remove it, or save somewhere else.</source>
        <translation>Cada vez que guarda, el contenido anterior se conserva en esta copia de seguridad, que no es accesible. Elimínela o guarde en otro sitio.</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>No se puede insertar una línea</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: it is reached through a link of another user&apos;s. Save it under another name to keep changes.</source>
        <translation>No se puede guardar %1: se llega a él a través de un enlace de otro usuario. Guárdelo con otro nombre para conservar los cambios.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: it is not a plain file. Save it under another name to keep changes.</source>
        <translation>No se puede guardar %1: no es un archivo normal. Guárdelo con otro nombre para conservar los cambios.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: the file is read-only. Save it under another name to keep changes.</source>
        <translation>No se puede guardar %1: el archivo es de solo lectura. Guárdelo con otro nombre para conservar los cambios.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: its disk is read-only. Save it under another name to keep changes.</source>
        <translation>No se puede guardar %1: su disco es de solo lectura. Guárdelo con otro nombre para conservar los cambios.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: you may not write to the file. Save it under another name to keep changes.</source>
        <translation>No se puede guardar %1: no tiene permiso para escribir en el archivo. Guárdelo con otro nombre para conservar los cambios.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved: its folder takes no new file, not even a backup. Save it under another name to keep changes.</source>
        <translation>No se puede guardar %1: su carpeta no admite archivos nuevos, ni siquiera una copia de seguridad. Guárdelo con otro nombre para conservar los cambios.</translation>
    </message>
    <message>
        <source>Changes are not kept safe until you save: Untitled is open in another Jotwell.</source>
        <translation>Los cambios no están a salvo hasta que guarde: las notas sin nombre están abiertas en otro Jotwell.</translation>
    </message>
    <message>
        <source>Jotwell was closed without saving changes to Untitled. Recover them?</source>
        <translation>Jotwell se cerró sin guardar los cambios de las notas sin nombre. ¿Recuperarlos?</translation>
    </message>
    <message>
        <source>Untitled has changed since; Recover applies the changes to it as it is now.</source>
        <translation>Las notas sin nombre han cambiado desde entonces; Recuperar aplica los cambios a su estado actual.</translation>
    </message>
    <message>
        <source>Save the changes to Untitled?</source>
        <translation>¿Guardar los cambios de las notas sin nombre?</translation>
    </message>
    <message>
        <source>The notes could not be saved to Untitled.</source>
        <translation>No se pudieron guardar las notas sin nombre.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>all notes removed</source>
        <translation>todas las notas quitadas</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added</source>
        <translation>
            <numerusform>%n nota añadida</numerusform>
            <numerusform>%n notas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes changed</source>
        <translation>
            <numerusform>%n nota cambiada</numerusform>
            <numerusform>%n notas cambiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes deleted</source>
        <translation>
            <numerusform>%n nota eliminada</numerusform>
            <numerusform>%n notas eliminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n cambiada</numerusform>
            <numerusform>%n cambiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n eliminada</numerusform>
            <numerusform>%n eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <source>a note being written</source>
        <translation>una nota a medio escribir</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; a note being written</source>
        <translation>; una nota a medio escribir</translation>
    </message>
</context>
<context>
    <name>NoteHistoryDialog</name>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Version text</source>
        <translation>Texto de la versión</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore as a copy</source>
        <translation>Restaurar como copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historial de %1</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Exporting the notes...</source>
        <translation>Exportando las notas...</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n nota exportada a %1.</numerusform>
            <numerusform>%n notas exportadas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The notes were exported to %1, but no program could open it.</source>
        <translation>Las notas se exportaron a %1, pero ningún programa pudo abrirlo.</translation>
    </message>
    <message>
        <source>Laying out the pages...</source>
        <translation>Componiendo las páginas...</translation>
    </message>
    <message>
        <source>The notes fill more than %1 pages. Print them all?</source>
        <translation>Las notas ocupan más de %1 páginas. ¿Imprimirlas todas?</translation>
    </message>
    <message>
        <source>Printing the notes...</source>
        <translation>Imprimiendo las notas...</translation>
    </message>
</context>
<context>
    <name>OutsideRequests</name>
    <message>
        <source>The text to search for is blank.</source>
        <translation>El texto que buscar está vacío.</translation>
    </message>
    <message>
        <source>The running Jotwell is busy with a command; the note was not added. Try again once it is done.</source>
        <translation>El Jotwell en ejecución está ocupado con una orden; la nota no se añadió. Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The note was not added; the running Jotwell says why.</source>
        <translation>La nota no se añadió; el Jotwell en ejecución indica por qué.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added from the command line; save to keep it in %2.</source>
        <translation>«%1» se añadió desde la línea de órdenes; guarde para conservarla en %2.</translation>
    </message>
</context>
<context>
    <name>PrinterOutput</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>The body on the standard input is longer than a note may be.</source>
        <translation>El texto de la entrada estándar es más largo de lo que puede ser una nota.</translation>
    </message>
    <message>
        <source>The body on the standard input is not UTF-8 text.</source>
        <translation>El texto de la entrada estándar no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The note is longer than a note may be.</source>
        <translation>La nota es más larga de lo que puede ser una nota.</translation>
    </message>
    <message>
        <source>The Jotwell running in this folder takes no requests; it may be waiting for an answer in its window.</source>
        <translation>El Jotwell que se ejecuta en esta carpeta no acepta peticiones; puede que esté esperando una respuesta en su ventana.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Color de lista</translation>
    </message>
    <message>
        <source>List Text attributes</source>
        <translation>Letra de lista</translation>
    </message>
    <message>
        <source>Editor Color</source>
        <translation>Color de editor</translation>
    </message>
    <message>
        <source>Editor text attributes</source>
        <translation>Letra de editor</translation>
    </message>
    <message>
        <source>Title list preview</source>
        <translation>Vista previa de la lista de títulos</translation>
    </message>
    <message>
        <source>note #%1</source>
        <translation>nota n.º %1</translation>
    </message>
    <message>
        <source>This is a sample note</source>
        <translation>Esta es una nota de ejemplo</translation>
    </message>
    <message>
        <source>Editor preview</source>
        <translation>Vista previa del editor</translation>
    </message>
    <message>
        <source>Startup / Shutdown events</source>
        <translation>Inicio / Cierre</translation>
    </message>
    <message>
        <source>Minimize on startup</source>
        <translation>Minimizar al iniciar</translation>
    </message>
    <message>
        <source>Save database on exit</source>
        <translation>Guardar al salir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>StartFolder</name>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot enter the folder %1: %2.</source>
        <translation>No se puede entrar en la carpeta %1: %2.</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Status message</source>
        <translation>Mensaje de estado</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message numerus="yes">
        <source>This database is written in Windows-1252, which can&apos;t hold %1 and %n more. Change those characters to save the note.</source>
        <translation>
            <numerusform>Esta base de datos está escrita en Windows-1252, que no puede contener %1 ni %n carácter más. Cambie esos caracteres para guardar la nota.</numerusform>
            <numerusform>Esta base de datos está escrita en Windows-1252, que no puede contener %1 ni %n caracteres más. Cambie esos caracteres para guardar la nota.</numerusform>
        </translation>
    </message>
    <message>
        <source>This database is written in Windows-1252, which can&apos;t hold %1. Change those characters to save the note.</source>
        <translation>Esta base de datos está escrita en Windows-1252, que no puede contener %1. Cambie esos caracteres para guardar la nota.</translation>
    </message>
</context>
<context>
    <name>TitleFilter</name>
    <message>
        <source>Record: %1 / %2 of %3</source>
        <translation>Registro: %1 / %2 de %3</translation>
    </message>
    <message>
        <source>Every note is shown again</source>
        <translation>Se vuelven a mostrar todas las notas</translation>
    </message>
    <message>
        <source>Every note is shown</source>
        <translation>Se muestran todas las notas</translation>
    </message>
    <message>
        <source>Too little memory to filter the notes</source>
        <translation>Memoria insuficiente para filtrar las notas</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Jotwell database (*.jw)</source>
        <translation>Base de datos de Jotwell (*.jw)</translation>
    </message>
    <message>
        <source>Jotwell - Load database</source>
        <translation>Jotwell - Cargar base de datos</translation>
    </message>
    <message>
        <source>Jotwell - Save database</source>
        <translation>Jotwell - Guardar base de datos</translation>
    </message>
    <message>
        <source>Jotwell - Merge a database</source>
        <translation>Jotwell - Combinar una base de datos</translation>
    </message>
</context>
</TS>
