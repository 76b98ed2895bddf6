<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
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
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TApplicationGridModel</name>
    <message>
        <source>Nr of Appl.</source>
        <translation>Nr. der Anw.</translation>
    </message>
    <message>
        <source>Rate (kg/ha)</source>
        <translation>Aufwandmenge (kg/ha)</translation>
    </message>
    <message>
        <source>Chemical application Method</source>
        <translation>Chemische Ausbringungsmethode</translation>
    </message>
    <message>
        <source>Depth Incorporated</source>
        <translation>Einarbeitungstiefe</translation>
    </message>
</context>
<context>
    <name>TDefaultPatternsModel</name>
    <message>
        <source>Crop</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Nr in season</source>
        <translation>Nr. in Saison</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source># Appls</source>
        <translation>Anz. Anw.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>DayNr</source>
        <translation>TagNr</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Min. Interval (d)</source>
        <translation>Mindestabstand (d)</translation>
    </message>
</context>
<context>
    <name>TKavrenRuns</name>
    <message>
        <source>Preparing database for KAVREN</source>
        <translation>Datenbank für KAVREN wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>TMacroRuns</name>
    <message>
        <source>Updating MACRO database</source>
        <translation>MACRO-Datenbank wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>invalid characters: &lt;space&gt; = / \ ( ) * : ? &quot; &lt; &gt; | , . </source>
        <translation>ungültige Zeichen: &lt;Leerzeichen&gt; = / \ ( ) * : ? &quot; &lt; &gt; | , . </translation>
    </message>
    <message>
        <source>Created runs: %1</source>
        <translation>Angelegte Läufe: %1</translation>
    </message>
    <message>
        <source>You have defined runs with multiple applications in combination with either the ground spray, air blast or the aerial application method. </source>
        <translation>Sie haben Läufe mit mehreren Anwendungen in Verbindung mit der Bodenspritzung, dem Sprühgebläse oder der Luftausbringung festgelegt. </translation>
    </message>
    <message>
        <source>In this case a single application assessment is also needed.</source>
        <translation>In diesem Fall ist auch eine Bewertung der Einzelanwendung nötig.</translation>
    </message>
    <message>
        <source>Do you want to create a copy of this project for the single application assessment?</source>
        <translation>Möchten Sie eine Kopie dieses Projekts für die Bewertung der Einzelanwendung anlegen?</translation>
    </message>
    <message>
        <source>New single applcitions project with the name: %1 already exists.</source>
        <translation>Ein neues Einzelanwendungsprojekt mit dem Namen %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to overwrite this existing project?</source>
        <translation>Möchten Sie dieses vorhandene Projekt überschreiben?</translation>
    </message>
    <message>
        <source>Creating Runs</source>
        <translation>Läufe werden angelegt</translation>
    </message>
    <message>
        <source>Saving Runs</source>
        <translation>Läufe werden gespeichert</translation>
    </message>
    <message>
        <source>Saving Applications</source>
        <translation>Anwendungen werden gespeichert</translation>
    </message>
</context>
<context>
    <name>TProjectExport</name>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Project not exported.<byte value="xd"/>
Parent or metabolite parameters are not ok:<byte value="xd"/>
</source>
        <translation>Projekt nicht exportiert.<byte value="xd"/>
Parameter des Wirkstoffs oder der Metaboliten sind nicht in Ordnung:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>- Incomplete: </source>
        <translation>- Unvollständig: </translation>
    </message>
    <message>
        <source>- Changed: </source>
        <translation>- Geändert: </translation>
    </message>
    <message>
        <source>- Ambiguous metabolite scheme: </source>
        <translation>- Mehrdeutiges Metabolitenschema: </translation>
    </message>
    <message>
        <source>Projects or Runs are modified, do you want to save first?</source>
        <translation>Projekte oder Läufe wurden geändert. Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>no project available</source>
        <translation>kein Projekt vorhanden</translation>
    </message>
    <message>
        <source>The project %1 has the projects directory %2 as its directory</source>
        <translation>Das Projekt %1 hat das Projektverzeichnis %2 als eigenes Verzeichnis</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite existing input files and delete existing output files at </source>
        <translation>Möchten Sie wirklich die vorhandenen Eingabedateien überschreiben und die vorhandenen Ausgabedateien löschen in den Verzeichnissen </translation>
    </message>
    <message>
        <source> directories?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Saved all files at subdirectory </source>
        <translation>Alle Dateien wurden gespeichert im Unterverzeichnis </translation>
    </message>
    <message>
        <source>Failed to create directory, possibly it is locked by a user or current user has insufficient privileges.
<byte value="xd"/>Path: </source>
        <translation>Das Verzeichnis konnte nicht angelegt werden; möglicherweise ist es von einem Benutzer gesperrt, oder der aktuelle Benutzer hat nicht genügend Rechte.
<byte value="xd"/>Pfad: </translation>
    </message>
    <message>
        <source>The export of %1 is recorded, but its files or MACRO&apos;s rows could not be put in place yet. This is completed at the next start of plova or at the project&apos;s next export. The failure is written to %2.</source>
        <translation>Der Export von %1 ist gespeichert, aber seine Dateien oder die Zeilen für MACRO konnten noch nicht an ihren Platz gebracht werden. Das wird beim nächsten Start von plova oder beim nächsten Export des Projekts nachgeholt. Der Fehler ist in %2 festgehalten.</translation>
    </message>
</context>
<context>
    <name>TProjectListModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>Reference data</source>
        <translation>Referenzdaten</translation>
    </message>
    <message>
        <source>Exported with reference data v. %1; the reference data is now v. %2. Export again for results on it.</source>
        <translation>Exportiert mit Referenzdaten v. %1; die Referenzdaten sind jetzt v. %2. Erneut exportieren, um Ergebnisse darauf zu erhalten.</translation>
    </message>
    <message>
        <source>v. %1, older</source>
        <translation>v. %1, älter</translation>
    </message>
    <message>
        <source>v. %1</source>
        <translation>v. %1</translation>
    </message>
</context>
<context>
    <name>TProjectReport</name>
    <message>
        <source>Creating report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
</context>
<context>
    <name>TProjectWizardFields</name>
    <message>
        <source>Project path</source>
        <translation>Projektpfad</translation>
    </message>
</context>
<context>
    <name>TPrzmFiles</name>
    <message>
        <source>Updating PRZM files</source>
        <translation>PRZM-Dateien werden aktualisiert</translation>
    </message>
    <message>
        <source>Different CAM for RunID: </source>
        <translation>Abweichende CAM für RunID: </translation>
    </message>
    <message>
        <source>Different application method for RunID: </source>
        <translation>Abweichende Anwendungsmethode für RunID: </translation>
    </message>
    <message>
        <source>Different number of applications for RunID: </source>
        <translation>Abweichende Zahl der Anwendungen für RunID: </translation>
    </message>
</context>
<context>
    <name>TRunGridModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Nr in season</source>
        <translation>Nr. in Saison</translation>
    </message>
    <message>
        <source>Waterbody</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Appl. Method</source>
        <translation>Anw.-Methode</translation>
    </message>
    <message>
        <source># Appls.</source>
        <translation>Anz. Anw.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>DayNr</source>
        <translation>TagNr</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Min. Interval (d)</source>
        <translation>Mindestabstand (d)</translation>
    </message>
    <message>
        <source>Groupcode</source>
        <translation>Gruppencode</translation>
    </message>
    <message>
        <source>Emergence Day</source>
        <translation>Auflauftag</translation>
    </message>
    <message>
        <source>Emergence DayNr</source>
        <translation>Auflauf TagNr</translation>
    </message>
    <message>
        <source>Harvest Day</source>
        <translation>Erntetag</translation>
    </message>
    <message>
        <source>Harvest DayNr</source>
        <translation>Ernte TagNr</translation>
    </message>
</context>
<context>
    <name>TRunListModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Substance</source>
        <translation>Wirkstoff</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>No in Season</source>
        <translation>Nr. in Saison</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Waterlayer</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source># Appls.</source>
        <translation>Anz. Anw.</translation>
    </message>
    <message>
        <source>Selected for Report</source>
        <translation>Für Bericht ausgewählt</translation>
    </message>
</context>
<context>
    <name>TRunsEditor</name>
    <message>
        <source>Please, extend the application window such, that:<byte value="xd"/>
Last day - First day &gt; 30 d + ((no_of_appl-1) * min interval)</source>
        <translation>Bitte das Anwendungsfenster so erweitern, dass gilt:<byte value="xd"/>
Letzter Tag - Erster Tag &gt; 30 d + ((Anzahl_Anw.-1) * Mindestabstand)</translation>
    </message>
    <message>
        <source>run %1 </source>
        <translation>Lauf %1 </translation>
    </message>
    <message>
        <source>Firstday more than 14 days before Emergence date</source>
        <translation>Erster Tag mehr als 14 Tage vor dem Auflaufdatum</translation>
    </message>
    <message>
        <source>Firstday after Harvest date</source>
        <translation>Erster Tag nach dem Erntedatum</translation>
    </message>
    <message>
        <source>Lastday before Emergence date (minus 14 days)</source>
        <translation>Letzter Tag vor dem Auflaufdatum (minus 14 Tage)</translation>
    </message>
    <message>
        <source>Lastday after Harvest date</source>
        <translation>Letzter Tag nach dem Erntedatum</translation>
    </message>
    <message>
        <source>Firstday more than 14 days before Emergence date </source>
        <translation>Erster Tag mehr als 14 Tage vor dem Auflaufdatum </translation>
    </message>
    <message>
        <source>Lastday after Harvest date and before Emergence date (minus 14 days)</source>
        <translation>Letzter Tag nach dem Erntedatum und vor dem Auflaufdatum (minus 14 Tage)</translation>
    </message>
    <message>
        <source>Application pattern is not copied to the following run(s) </source>
        <translation>Das Anwendungsmuster wurde nicht auf die folgenden Läufe kopiert </translation>
    </message>
    <message>
        <source>because the application window was too small.</source>
        <translation>weil das Anwendungsfenster zu klein war.</translation>
    </message>
    <message>
        <source>N.B. All R scenarios should have the same appln rate, appln method and no. of applns for one crop.</source>
        <translation>Hinweis: Alle R-Szenarien einer Kultur sollten dieselbe Aufwandmenge, dieselbe Anwendungsmethode und dieselbe Zahl der Anwendungen haben.</translation>
    </message>
    <message>
        <source>%1 is not a valid value</source>
        <translation>%1 ist kein gültiger Wert</translation>
    </message>
    <message>
        <source>%1 is not in valid range [0 .. 999.99]</source>
        <translation>%1 liegt nicht im gültigen Bereich [0 .. 999.99]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>%1 is not in valid range [0 .. 9999.9]</source>
        <translation>%1 liegt nicht im gültigen Bereich [0 .. 9999.9]</translation>
    </message>
    <message>
        <source>Application pattern is not copied to the following runs because the application window was too small.</source>
        <translation>Das Anwendungsmuster wurde nicht auf die folgenden Läufe kopiert, weil das Anwendungsfenster zu klein war.</translation>
    </message>
    <message>
        <source>Runs are not saved.</source>
        <translation>Die Läufe wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Application method %1 is not offered for %2</source>
        <translation>Die Applikationsmethode %1 wird für %2 nicht angeboten</translation>
    </message>
    <message>
        <source>Application method not found: </source>
        <translation>Applikationsmethode nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>TShellButton</name>
    <message>
        <source>%1 (not available: %2)</source>
        <translation>%1 (nicht verfügbar: %2)</translation>
    </message>
    <message>
        <source>shell not found at %1</source>
        <translation>Shell nicht gefunden unter %1</translation>
    </message>
    <message>
        <source>KAVREN is running, its lock file %1 exists</source>
        <translation>KAVREN läuft, seine Sperrdatei %1 existiert</translation>
    </message>
</context>
<context>
    <name>TdmPlovaADO</name>
    <message>
        <source>Last day should always be later than First day, so Last day is assigned to next year.</source>
        <translation>Der letzte Tag sollte immer nach dem ersten Tag liegen; der letzte Tag wird daher dem nächsten Jahr zugeordnet.</translation>
    </message>
    <message>
        <source>Number of Applications should be &gt; 0</source>
        <translation>Die Zahl der Anwendungen sollte &gt; 0 sein</translation>
    </message>
    <message>
        <source>Number of Applications should be &lt; 9</source>
        <translation>Die Zahl der Anwendungen sollte &lt; 9 sein</translation>
    </message>
    <message>
        <source>Minimum Interval should be &gt; 0</source>
        <translation>Der Mindestabstand sollte &gt; 0 sein</translation>
    </message>
    <message>
        <source>application window too small: it must be &gt; 30 d + ((no_of_appl -1) * min. interval)</source>
        <translation>Anwendungsfenster zu klein: es muss &gt; 30 d + ((Anzahl_Anw. -1) * Mindestabstand) sein</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>PLOVA 5 - About</source>
        <translation>PLOVA 5 - Über</translation>
    </message>
    <message>
        <source>GUI Version:</source>
        <translation>GUI-Version:</translation>
    </message>
    <message>
        <source>Database Version:</source>
        <translation>Datenbankversion:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>GUI Designed by:</source>
        <translation>GUI entworfen von:</translation>
    </message>
    <message>
        <source>The PLOVA developers, for the ORBIK surface water scenarios</source>
        <translation>Die PLOVA-Entwickler, für die ORBIK-Oberflächengewässerszenarien</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Copyright the PLOVA developers. All rights reserved.</source>
        <translation>Copyright die PLOVA-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TfrmCopyProject</name>
    <message>
        <source>Copy Project</source>
        <translation>Projekt kopieren</translation>
    </message>
    <message>
        <source> Make a copy of project: </source>
        <translation> Kopie anlegen von Projekt: </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source> to new project: </source>
        <translation> als neues Projekt: </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmDBUpdateLog</name>
    <message>
        <source>&amp;Continue opening this database</source>
        <translation>Diese Datenbank &amp;weiter öffnen</translation>
    </message>
    <message>
        <source>Database update log for %1...</source>
        <translation>Protokoll der Datenbankaktualisierung für %1...</translation>
    </message>
</context>
<context>
    <name>TfrmDefaults</name>
    <message>
        <source>Default Application Pattern</source>
        <translation>Standard-Anwendungsmuster</translation>
    </message>
    <message>
        <source>Substance: </source>
        <translation>Wirkstoff: </translation>
    </message>
    <message>
        <source>-- Possible days of Applications --</source>
        <translation>-- Mögliche Anwendungstage --</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Defaults are modified, do you want to save first?</source>
        <translation>Die Standardwerte wurden geändert. Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Saved %1 default application patterns.</source>
        <translation>%1 Standard-Anwendungsmuster gespeichert.</translation>
    </message>
</context>
<context>
    <name>TfrmDrift</name>
    <message>
        <source>ORBIK values</source>
        <translation>ORBIK-Werte</translation>
    </message>
    <message>
        <source>Calculation of drift loading into surface water</source>
        <translation>Berechnung des Abdrifteintrags in Oberflächengewässer</translation>
    </message>
    <message>
        <source>&amp;Save Screen</source>
        <translation>Bildschirm &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source> Input </source>
        <translation> Eingabe </translation>
    </message>
    <message>
        <source>Application &amp;Rate (g ai/ha):</source>
        <translation>&amp;Aufwandmenge (g Wirkstoff/ha):</translation>
    </message>
    <message>
        <source>&amp;Number of Applications:</source>
        <translation>A&amp;nzahl der Anwendungen:</translation>
    </message>
    <message>
        <source>Cr&amp;op:</source>
        <translation>&amp;Kultur:</translation>
    </message>
    <message>
        <source>&amp;Waterbody:</source>
        <translation>&amp;Gewässer:</translation>
    </message>
    <message>
        <source>&amp;Use ORBIK (step 3) or mitigation distances (m)?</source>
        <translation>ORBIK (Stufe 3) oder Abstandsauflagen (m) &amp;verwenden?</translation>
    </message>
    <message>
        <source> Info: Dimensions of receiving water body and field site (m) </source>
        <translation> Info: Abmessungen des aufnehmenden Gewässers und der Feldfläche (m) </translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Tiefe:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>--&gt; Top of bank &lt;--</source>
        <translation>--&gt; Böschungsoberkante &lt;--</translation>
    </message>
    <message>
        <source>--&gt; Water</source>
        <translation>--&gt; Wasser</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Crop &lt;--</source>
        <translation>Kultur &lt;--</translation>
    </message>
    <message>
        <source> Info: Drift regression terms to provide overall 90th percentile drift data </source>
        <translation> Info: Regressionsterme der Abdrift für insgesamt 90. Perzentil-Abdriftwerte </translation>
    </message>
    <message>
        <source>Distance for change in regression (m):</source>
        <translation>Abstand des Regressionswechsels (m):</translation>
    </message>
    <message>
        <source>Regression parameters</source>
        <translation>Regressionsparameter</translation>
    </message>
    <message>
        <source> Output:  Drift deposition in water body per drift event </source>
        <translation> Ausgabe:  Abdriftdeposition im Gewässer je Abdriftereignis </translation>
    </message>
    <message>
        <source>Drift percentile per event:</source>
        <translation>Abdriftperzentil je Ereignis:</translation>
    </message>
    <message>
        <source>based on a total of </source>
        <translation>bezogen auf insgesamt </translation>
    </message>
    <message>
        <source>applications.</source>
        <translation>Anwendungen.</translation>
    </message>
    <message>
        <source>at edge nearest field</source>
        <translation>am feldnahen Rand</translation>
    </message>
    <message>
        <source>farthest from field</source>
        <translation>am feldfernen Rand</translation>
    </message>
    <message>
        <source>areic mean</source>
        <translation>Flächenmittel</translation>
    </message>
    <message>
        <source>Distance from crop: (m)</source>
        <translation>Abstand von der Kultur: (m)</translation>
    </message>
    <message>
        <source>% of application rate:</source>
        <translation>% der Aufwandmenge:</translation>
    </message>
    <message>
        <source> Output:  Drift loading onto water body </source>
        <translation> Ausgabe:  Abdrifteintrag in das Gewässer </translation>
    </message>
    <message>
        <source>Mass loading per drift event:</source>
        <translation>Masseneintrag je Abdriftereignis:</translation>
    </message>
    <message>
        <source>mg per m2 of water surface area.</source>
        <translation>mg je m2 Wasseroberfläche.</translation>
    </message>
    <message>
        <source>Nominal concentration in water,
resulting from drift event:</source>
        <translation>Nominale Konzentration im Wasser
durch das Abdriftereignis:</translation>
    </message>
    <message>
        <source>ug/L (for comparison with modelling result)</source>
        <translation>µg/L (zum Vergleich mit dem Modellergebnis)</translation>
    </message>
    <message>
        <source>Data sources:</source>
        <translation>Datenquellen:</translation>
    </message>
    <message>
        <source>Drift data: field trials of spray drift from arable, fruit, vine and hop crops and from aerial application (Ganzelmeier et al., 1995; Rautmann et al., 2001).</source>
        <translation>Abdriftdaten: Feldversuche zur Spritzabdrift aus Ackerbau, Obstbau, Weinbau und Hopfen sowie aus der Luftausbringung (Ganzelmeier et al., 1995; Rautmann et al., 2001).</translation>
    </message>
    <message>
        <source>Percentiles: the percentile of one drift event that keeps the overall 90th percentile for the number of applications (ORBIK surface water scenarios working group).</source>
        <translation>Perzentile: das Perzentil eines Abdriftereignisses, das für die Zahl der Anwendungen insgesamt das 90. Perzentil ergibt (ORBIK-Arbeitsgruppe Oberflächengewässerszenarien).</translation>
    </message>
    <message>
        <source>Regressions: power functions of the distance fitted to those percentiles per drift crop class, changing at the hinge distance (ORBIK surface water scenarios working group).</source>
        <translation>Regressionen: Potenzfunktionen des Abstands, an diese Perzentile je Abdrift-Kulturklasse angepasst, mit Wechsel am Knickabstand (ORBIK-Arbeitsgruppe Oberflächengewässerszenarien).</translation>
    </message>
    <message>
        <source>Drift curve</source>
        <translation>Abdriftkurve</translation>
    </message>
    <message>
        <source>Water surface</source>
        <translation>Wasseroberfläche</translation>
    </message>
    <message>
        <source>Drift deposition</source>
        <translation>Abdriftdeposition</translation>
    </message>
    <message>
        <source>Areic mean</source>
        <translation>Flächenmittel</translation>
    </message>
    <message>
        <source>Distance from crop (m)</source>
        <translation>Abstand von der Kultur (m)</translation>
    </message>
    <message>
        <source>Deposition (% of application rate)</source>
        <translation>Deposition (% der Aufwandmenge)</translation>
    </message>
    <message>
        <source>Save Screen</source>
        <translation>Bildschirm speichern</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The window could not be printed.</source>
        <translation>Das Fenster konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The screen could not be saved as &quot;%1&quot;.</source>
        <translation>Der Bildschirm konnte nicht als &quot;%1&quot; gespeichert werden.</translation>
    </message>
    <message>
        <source>8 or more</source>
        <translation>8 oder mehr</translation>
    </message>
</context>
<context>
    <name>TfrmFileView</name>
    <message>
        <source>File Viewer</source>
        <translation>Dateiansicht</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>File: &quot;%1&quot; not found</source>
        <translation>Datei: &quot;%1&quot; nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Plovarine 5.3</source>
        <translation>Plovarine 5.3</translation>
    </message>
    <message>
        <source>&amp;Drift</source>
        <translation>Dri&amp;ft</translation>
    </message>
    <message>
        <source>&amp;MACRO</source>
        <translation>&amp;MACRO</translation>
    </message>
    <message>
        <source>Start Macro shell</source>
        <translation>MACRO-Shell starten</translation>
    </message>
    <message>
        <source>&amp;PRZM</source>
        <translation>&amp;PRZM</translation>
    </message>
    <message>
        <source>Start PRZM shell</source>
        <translation>PRZM-Shell starten</translation>
    </message>
    <message>
        <source>&amp;KAVREN</source>
        <translation>&amp;KAVREN</translation>
    </message>
    <message>
        <source>Start KAVREN shell</source>
        <translation>KAVREN-Shell starten</translation>
    </message>
    <message>
        <source> Actions </source>
        <translation> Aktionen </translation>
    </message>
    <message>
        <source>Create, View and Edit &amp;Substances</source>
        <translation>&amp;Wirkstoffe anlegen, ansehen und bearbeiten</translation>
    </message>
    <message>
        <source>Open substance management interface DRAV.</source>
        <translation>Öffnet die Wirkstoffverwaltung DRAV.</translation>
    </message>
    <message>
        <source>&amp;ORBIK Wizard</source>
        <translation>&amp;ORBIK-Assistent</translation>
    </message>
    <message>
        <source>Generate project with all possible runs for selected substance and crop location.</source>
        <translation>Erzeugt ein Projekt mit allen möglichen Läufen für den gewählten Wirkstoff und die Kultur am Standort.</translation>
    </message>
    <message>
        <source>&amp;User-defined Wizard</source>
        <translation>Benutzerdefinierter A&amp;ssistent</translation>
    </message>
    <message>
        <source>Generate project with all possible runs for selected substance, crop, waterbody type and scenario combination.</source>
        <translation>Erzeugt ein Projekt mit allen möglichen Läufen für die gewählte Kombination aus Wirkstoff, Kultur, Gewässertyp und Szenario.</translation>
    </message>
    <message>
        <source>View P&amp;rojects and Define Applications</source>
        <translation>P&amp;rojekte ansehen und Anwendungen festlegen</translation>
    </message>
    <message>
        <source>View projects, define applications and prepare input for MACRO, PRZM and KAVREN.</source>
        <translation>Projekte ansehen, Anwendungen festlegen und die Eingaben für MACRO, PRZM und KAVREN vorbereiten.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Exit PLOVA.</source>
        <translation>PLOVA beenden.</translation>
    </message>
    <message>
        <source> Information </source>
        <translation> Informationen </translation>
    </message>
    <message>
        <source>ORBIK S&amp;cenarios</source>
        <translation>ORBIK-S&amp;zenarien</translation>
    </message>
    <message>
        <source>View information on ORBIK Surface Water Scenarios.</source>
        <translation>Informationen zu den ORBIK-Oberflächengewässerszenarien ansehen.</translation>
    </message>
    <message>
        <source>Drif&amp;t</source>
        <translation>Abdrif&amp;t</translation>
    </message>
    <message>
        <source>View information for step 3 or calculate a step 4 drift deposition.</source>
        <translation>Informationen zu Stufe 3 ansehen oder eine Abdriftdeposition der Stufe 4 berechnen.</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>Open online manual.</source>
        <translation>Öffnet das Online-Handbuch.</translation>
    </message>
    <message>
        <source>&amp;Introduction to PLOVA</source>
        <translation>E&amp;inführung in PLOVA</translation>
    </message>
    <message>
        <source>Versio&amp;ns</source>
        <translation>Versio&amp;nen</translation>
    </message>
    <message>
        <source>Show installed versions of the models.</source>
        <translation>Zeigt die installierten Versionen der Modelle.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;PLOVA User Support</source>
        <translation>&amp;PLOVA-Benutzerunterstützung</translation>
    </message>
    <message>
        <source>&amp;Substances</source>
        <translation>&amp;Wirkstoffe</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Läufe</translation>
    </message>
    <message>
        <source>&amp;Crops</source>
        <translation>&amp;Kulturen</translation>
    </message>
    <message>
        <source>&amp;EU Regions Maps</source>
        <translation>Karten der &amp;EU-Regionen</translation>
    </message>
    <message>
        <source>&amp;Waterbody Types</source>
        <translation>&amp;Gewässertypen</translation>
    </message>
    <message>
        <source>&amp;Help manual ...</source>
        <translation>&amp;Handbuch ...</translation>
    </message>
    <message>
        <source>&amp;What&apos;s new ...</source>
        <translation>&amp;Neuigkeiten ...</translation>
    </message>
    <message>
        <source>ORBIK website</source>
        <translation>ORBIK-Website</translation>
    </message>
    <message>
        <source>Email to Plova User Support</source>
        <translation>E-Mail an die Plova-Benutzerunterstützung</translation>
    </message>
    <message>
        <source>Plova website</source>
        <translation>Plova-Website</translation>
    </message>
    <message>
        <source>&amp;Installed ORBIK SW Model Versions ...</source>
        <translation>&amp;Installierte ORBIK-SW-Modellversionen ...</translation>
    </message>
    <message>
        <source>&amp;About ORBIK PLOVA ...</source>
        <translation>&amp;Über ORBIK PLOVA ...</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Is done automatically when writing KAVREN input files!</source>
        <translation>Geschieht automatisch beim Schreiben der KAVREN-Eingabedateien!</translation>
    </message>
    <message>
        <source>MACRO shell not found: </source>
        <translation>MACRO-Shell nicht gefunden: </translation>
    </message>
    <message>
        <source>PRZM shell not found: </source>
        <translation>PRZM-Shell nicht gefunden: </translation>
    </message>
    <message>
        <source>KAVREN shell not found: </source>
        <translation>KAVREN-Shell nicht gefunden: </translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Bereits verbunden</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Informs on predefined features of ORBIK Surface Water Scenarios.</source>
        <translation>Informationen zu den vordefinierten Merkmalen der ORBIK-Oberflächengewässerszenarien.</translation>
    </message>
    <message>
        <source>Crops</source>
        <translation>Kulturen</translation>
    </message>
    <message>
        <source> Scenarios with </source>
        <translation> Szenarien mit </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Weather station</source>
        <translation>Wetterstation</translation>
    </message>
    <message>
        <source>Emergence date</source>
        <translation>Auflaufdatum</translation>
    </message>
    <message>
        <source>Harvest date</source>
        <translation>Erntedatum</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source> Crops at </source>
        <translation> Kulturen am Standort </translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Bewässerung</translation>
    </message>
    <message>
        <source> Waterbody Types </source>
        <translation> Gewässertypen </translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>&amp;Karte zeigen</translation>
    </message>
    <message>
        <source>Waterbody Types</source>
        <translation>Gewässertypen</translation>
    </message>
    <message>
        <source> Types </source>
        <translation> Typen </translation>
    </message>
    <message>
        <source>Ditch</source>
        <translation>Graben</translation>
    </message>
    <message>
        <source>Pond</source>
        <translation>Teich</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Bach</translation>
    </message>
    <message>
        <source> Scenarios </source>
        <translation> Szenarien </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>No map available of this scenario.</source>
        <translation>Für dieses Szenario ist keine Karte vorhanden.</translation>
    </message>
</context>
<context>
    <name>TfrmIntro</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Introduction to PLOVA</source>
        <translation>Einführung in PLOVA</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>TfrmMain2</name>
    <message>
        <source>Overview of composed projects</source>
        <translation>Übersicht der angelegten Projekte</translation>
    </message>
    <message>
        <source> Projects: </source>
        <translation> Projekte: </translation>
    </message>
    <message>
        <source>&amp;Export ORBIK input to MACRO, PRZM and KAVREN</source>
        <translation>ORBIK-Eingaben nach MACRO, PRZM und KAVREN &amp;exportieren</translation>
    </message>
    <message>
        <source>View &amp;Report</source>
        <translation>&amp;Bericht ansehen</translation>
    </message>
    <message>
        <source>&amp;Copy project</source>
        <translation>Projekt &amp;kopieren</translation>
    </message>
    <message>
        <source>Remove &amp;project</source>
        <translation>&amp;Projekt entfernen</translation>
    </message>
    <message>
        <source> Runs: </source>
        <translation> Läufe: </translation>
    </message>
    <message>
        <source>Click columnheader to sort</source>
        <translation>Zum Sortieren auf den Spaltenkopf klicken</translation>
    </message>
    <message>
        <source>Select/Unselect all Ru&amp;ns</source>
        <translation>Alle Läufe aus&amp;wählen/abwählen</translation>
    </message>
    <message>
        <source>Remove r&amp;un</source>
        <translation>La&amp;uf entfernen</translation>
    </message>
    <message>
        <source>View and Edit &amp;applications</source>
        <translation>&amp;Anwendungen ansehen und bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Please, first create projects</source>
        <translation>Bitte zuerst Projekte anlegen</translation>
    </message>
    <message>
        <source>Runs are modified, do you want to save first?</source>
        <translation>Die Läufe wurden geändert. Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>All Projects and Runs are saved</source>
        <translation>Alle Projekte und Läufe sind gespeichert</translation>
    </message>
    <message>
        <source>Projects or Runs are modified, do you want to save first?</source>
        <translation>Projekte oder Läufe wurden geändert. Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Projects and/or Runs are modified, do you want to save first?</source>
        <translation>Projekte und/oder Läufe wurden geändert. Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>No projects available.</source>
        <translation>Keine Projekte vorhanden.</translation>
    </message>
    <message>
        <source>No runs available.</source>
        <translation>Keine Läufe vorhanden.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Report not available. Please create it with aid &apos;Export ORBIK input...&apos; button</source>
        <translation>Kein Bericht vorhanden. Bitte mit der Schaltfläche &apos;ORBIK-Eingaben ... exportieren&apos; erstellen</translation>
    </message>
</context>
<context>
    <name>TfrmOrbikWizard</name>
    <message>
        <source>ORBIK Wizard</source>
        <translation>ORBIK-Assistent</translation>
    </message>
    <message>
        <source>Project &amp;Name:</source>
        <translation>Projekt&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Project path:</source>
        <translation>Projektpfad:</translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation>&amp;...</translation>
    </message>
    <message>
        <source>&amp;Substance:</source>
        <translation>&amp;Wirkstoff:</translation>
    </message>
    <message>
        <source>Cr&amp;op:</source>
        <translation>&amp;Kultur:</translation>
    </message>
    <message>
        <source>Create &amp;runs!</source>
        <translation>&amp;Läufe anlegen!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmProjectFiles</name>
    <message>
        <source>Create project files</source>
        <translation>Projektdateien erstellen</translation>
    </message>
    <message>
        <source>Project path:</source>
        <translation>Projektpfad:</translation>
    </message>
    <message>
        <source>Are all run specifications, incl. applications, correct?</source>
        <translation>Sind alle Angaben der Läufe einschließlich der Anwendungen richtig?</translation>
    </message>
    <message>
        <source> Select options </source>
        <translation> Optionen wählen </translation>
    </message>
    <message>
        <source>Project &amp;report</source>
        <translation>Projekt&amp;bericht</translation>
    </message>
    <message>
        <source>files required to run &amp;PRZM</source>
        <translation>Dateien für &amp;PRZM</translation>
    </message>
    <message>
        <source>export ORBIK input to &amp;MACRO database</source>
        <translation>ORBIK-Eingaben in die &amp;MACRO-Datenbank exportieren</translation>
    </message>
    <message>
        <source>ORBIK input for &amp;KAVREN automatically prepared</source>
        <translation>ORBIK-Eingaben für &amp;KAVREN werden automatisch vorbereitet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmRuns2</name>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>- Possible days of Applications -</source>
        <translation>- Mögliche Anwendungstage -</translation>
    </message>
    <message>
        <source>  Applications:  </source>
        <translation>  Anwendungen:  </translation>
    </message>
    <message>
        <source>&lt;----------------------  PRZM input ---------------------&gt;</source>
        <translation>&lt;----------------------  PRZM-Eingabe ---------------------&gt;</translation>
    </message>
    <message>
        <source> Application Pattern </source>
        <translation> Anwendungsmuster </translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source> Copy selected application pattern to all other scenarios </source>
        <translation> Gewähltes Anwendungsmuster auf alle anderen Szenarien kopieren </translation>
    </message>
    <message>
        <source>Copy selected application pattern (Appl. Method, NrOfApps, Min. Interval and Rate) to all scenarios of the same crop (in season).</source>
        <translation>Gewähltes Anwendungsmuster (Anw.-Methode, Anzahl der Anw., Mindestabstand und Aufwandmenge) auf alle Szenarien derselben Kultur (in der Saison) kopieren.</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>S&amp;tandard...</translation>
    </message>
    <message>
        <source>To define standard application pattern, different from PLOVA default</source>
        <translation>Legt ein Standard-Anwendungsmuster fest, abweichend vom PLOVA-Standard</translation>
    </message>
    <message>
        <source>View\edit default appl. pattern of substance:</source>
        <translation>Standard-Anwendungsmuster des Wirkstoffs ansehen\bearbeiten:</translation>
    </message>
    <message>
        <source>&lt;unknown&gt;</source>
        <translation>&lt;unbekannt&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Applications (Nr of applications cannot be changed)</source>
        <translation>Anwendungen (die Zahl der Anwendungen kann nicht geändert werden)</translation>
    </message>
    <message>
        <source>See help, subject CAM</source>
        <translation>Siehe Hilfe, Stichwort CAM</translation>
    </message>
    <message>
        <source>All Runs are saved</source>
        <translation>Alle Läufe sind gespeichert</translation>
    </message>
    <message>
        <source>Runs or applications are modified, do you want to save first?</source>
        <translation>Läufe oder Anwendungen wurden geändert. Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>When two waterbodies exist for the location the default application pattern must be defined for both waterbodies, and must be exactly the same.</source>
        <translation>Gibt es am Standort zwei Gewässer, muss das Standard-Anwendungsmuster für beide Gewässer festgelegt werden und genau gleich sein.</translation>
    </message>
</context>
<context>
    <name>TfrmSiteMap</name>
    <message>
        <source>Map of EU regional setting </source>
        <translation>Karte der EU-Regionen </translation>
    </message>
</context>
<context>
    <name>TfrmUserWizard</name>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Select &amp;Substance:</source>
        <translation>Wirk&amp;stoff wählen:</translation>
    </message>
    <message>
        <source>A&amp;vailable Crops:</source>
        <translation>&amp;Verfügbare Kulturen:</translation>
    </message>
    <message>
        <source>Se&amp;lected Crops:</source>
        <translation>&amp;Ausgewählte Kulturen:</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source> Select waterbody types </source>
        <translation> Gewässertypen wählen </translation>
    </message>
    <message>
        <source>&amp;Ditch</source>
        <translation>&amp;Graben</translation>
    </message>
    <message>
        <source>&amp;Pond</source>
        <translation>&amp;Teich</translation>
    </message>
    <message>
        <source>S&amp;tream</source>
        <translation>&amp;Bach</translation>
    </message>
    <message>
        <source>A&amp;vailable Scenarios:</source>
        <translation>&amp;Verfügbare Szenarien:</translation>
    </message>
    <message>
        <source>Se&amp;lected Scenarios:</source>
        <translation>&amp;Ausgewählte Szenarien:</translation>
    </message>
    <message>
        <source> Project </source>
        <translation> Projekt </translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>Beschreib&amp;ung:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation>&amp;...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Add the selected</source>
        <translation>Die ausgewählten hinzufügen</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected</source>
        <translation>Die ausgewählten entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>TfrmVersions</name>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source> Installed versions </source>
        <translation> Installierte Versionen </translation>
    </message>
    <message>
        <source>Drift calculator:</source>
        <translation>Abdriftrechner:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>reference data:</source>
        <translation>Referenzdaten:</translation>
    </message>
    <message>
        <source>v. %1, %2 of %3 tables provisional</source>
        <translation>v. %1, %2 von %3 Tabellen vorläufig</translation>
    </message>
</context>
<context>
    <name>TfrmWait</name>
    <message>
        <source>Please wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
</context>
<context>
    <name>daynumbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Invalid daynumber. Should be between 1 and 365</source>
        <translation>Ungültige Tagesnummer. Sie sollte zwischen 1 und 365 liegen</translation>
    </message>
</context>
<context>
    <name>decimalinput</name>
    <message>
        <source>Write numbers as 0.5</source>
        <translation>Zahlen bitte als 0.5 schreiben</translation>
    </message>
    <message>
        <source>Write numbers as 0.5 or %1</source>
        <translation>Zahlen bitte als 0.5 oder %1 schreiben</translation>
    </message>
</context>
<context>
    <name>defaultpatterns</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not in valid range [1 .. %2]</source>
        <translation>%1 liegt nicht im gültigen Bereich [1 .. %2]</translation>
    </message>
    <message>
        <source>&lt;click to edit&gt;</source>
        <translation>&lt;zum Bearbeiten klicken&gt;</translation>
    </message>
    <message>
        <source>default is 2 weeks before emergence date</source>
        <translation>Standard ist 2 Wochen vor dem Auflaufdatum</translation>
    </message>
    <message>
        <source>default is 2 weeks before harvest day</source>
        <translation>Standard ist 2 Wochen vor dem Erntetag</translation>
    </message>
    <message>
        <source>default is 30 days after first day.</source>
        <translation>Standard ist 30 Tage nach dem ersten Tag.</translation>
    </message>
    <message>
        <source>Default pattern in row %1 is not unique</source>
        <translation>Das Standardmuster in Zeile %1 ist nicht eindeutig</translation>
    </message>
</context>
<context>
    <name>driftcalculation</name>
    <message>
        <source>The drift deposition at %1 m from the crop is not a finite number; check the distance and the drift regression.</source>
        <translation>Die Abdriftdeposition in %1 m Abstand von der Kultur ist keine endliche Zahl; bitte Abstand und Abdriftregression prüfen.</translation>
    </message>
    <message>
        <source>The concentration cannot be computed: the water depth is 0 m.</source>
        <translation>Die Konzentration kann nicht berechnet werden: die Wassertiefe ist 0 m.</translation>
    </message>
</context>
<context>
    <name>driftformat</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KAVREN is already running. First stop KAVREN or start PLOVA from KAVREN shell.</source>
        <translation>KAVREN läuft bereits. Beenden Sie zuerst KAVREN oder starten Sie PLOVA aus der KAVREN-Shell.</translation>
    </message>
    <message>
        <source>Unable to start Plova, </source>
        <translation>Plova kann nicht gestartet werden, </translation>
    </message>
</context>
<context>
    <name>opendocument</name>
    <message>
        <source>The document %1 could not be opened: the file does not exist.</source>
        <translation>Das Dokument %1 konnte nicht geöffnet werden: die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.

The file is at %1</source>
        <translation>Das Dokument konnte nicht geöffnet werden: es wurde kein Programm gefunden, das es anzeigt.

Die Datei liegt unter %1</translation>
    </message>
    <message>
        <source>%1 could not be opened: no program for it was found.

Please open it yourself.</source>
        <translation>%1 konnte nicht geöffnet werden: es wurde kein Programm dafür gefunden.

Bitte öffnen Sie es selbst.</translation>
    </message>
</context>
<context>
    <name>projectcommands</name>
    <message>
        <source>Failed to make a copy of the project.</source>
        <translation>Die Kopie des Projekts ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Scenario not allowed for the project&apos;s crops and waterbody types: </source>
        <translation>Szenario für die Kulturen und Gewässertypen des Projekts nicht zulässig: </translation>
    </message>
    <message>
        <source>Not allowed to delete example project</source>
        <translation>Ein Beispielprojekt darf nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Not allowed to delete a run from an example project</source>
        <translation>Aus einem Beispielprojekt darf kein Lauf gelöscht werden</translation>
    </message>
    <message>
        <source>New project name is not unique.</source>
        <translation>Der neue Projektname ist nicht eindeutig.</translation>
    </message>
    <message>
        <source>New project created: </source>
        <translation>Neues Projekt angelegt: </translation>
    </message>
    <message>
        <source>The substance or a metabolite lacks attributes the models need.</source>
        <translation>Dem Wirkstoff oder einem Metaboliten fehlen Attribute, die die Modelle brauchen.</translation>
    </message>
    <message>
        <source>The substance changed in the library after the runs were made.</source>
        <translation>Der Wirkstoff wurde in der Bibliothek geändert, nachdem die Läufe angelegt wurden.</translation>
    </message>
    <message>
        <source>The metabolite scheme of the substance is ambiguous.</source>
        <translation>Das Metabolitenschema des Wirkstoffs ist mehrdeutig.</translation>
    </message>
    <message>
        <source>The run status has not been checked yet.</source>
        <translation>Der Laufstatus wurde noch nicht geprüft.</translation>
    </message>
    <message>
        <source>Enter project name</source>
        <translation>Bitte einen Projektnamen eingeben</translation>
    </message>
    <message>
        <source>Project name already exists</source>
        <translation>Der Projektname existiert bereits</translation>
    </message>
    <message>
        <source>Cannot create the directory %1</source>
        <translation>Das Verzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Save as default project path?</source>
        <translation>Als Standard-Projektpfad speichern?</translation>
    </message>
    <message>
        <source>Error creating runs</source>
        <translation>Fehler beim Anlegen der Läufe</translation>
    </message>
    <message>
        <source>Remove of last run of the project includes removal of the whole project. Are you sure?</source>
        <translation>Das Entfernen des letzten Laufs entfernt das ganze Projekt. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Remove run: %1 ?</source>
        <translation>Lauf entfernen: %1 ?</translation>
    </message>
    <message>
        <source>No directory given</source>
        <translation>Kein Verzeichnis angegeben</translation>
    </message>
    <message>
        <source>The directory name holds a control character</source>
        <translation>Der Verzeichnisname enthält ein Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>reportfile</name>
    <message>
        <source>Report not available. Please create it with aid &apos;Export ORBIK input...&apos; button</source>
        <translation>Kein Bericht vorhanden. Bitte mit der Schaltfläche &apos;ORBIK-Eingaben ... exportieren&apos; erstellen</translation>
    </message>
</context>
<context>
    <name>runstatusrefresh</name>
    <message>
        <source>Updating projects</source>
        <translation>Projekte werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>The directory %1 could not be created</source>
        <translation>Das Verzeichnis %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>PLOVA is started for the first time, please select a PLOVA projects directory in the next dialog.</source>
        <translation>PLOVA wird zum ersten Mal gestartet. Bitte wählen Sie im nächsten Dialog ein PLOVA-Projektverzeichnis.</translation>
    </message>
    <message>
        <source>Select a PLOVA projects directory</source>
        <translation>PLOVA-Projektverzeichnis wählen</translation>
    </message>
    <message>
        <source>No directory to export the PLOVA projects was chosen</source>
        <translation>Es wurde kein Verzeichnis für den Export der PLOVA-Projekte gewählt</translation>
    </message>
    <message>
        <source>No directory created </source>
        <translation>Kein Verzeichnis angelegt </translation>
    </message>
    <message>
        <source>The projects directory is too long for the paths of the example projects, which keep their previous paths: %1</source>
        <translation>Das Projektverzeichnis ist zu lang für die Pfade der Beispielprojekte, die ihre bisherigen Pfade behalten: %1</translation>
    </message>
</context>
<context>
    <name>substancestates</name>
    <message>
        <source>This substance lacks attributes the models need: its runs cannot be exported until the library completes it.</source>
        <translation>Diesem Wirkstoff fehlen Attribute, die die Modelle brauchen: Seine Läufe können erst exportiert werden, wenn die Bibliothek ihn vervollständigt.</translation>
    </message>
    <message>
        <source>The metabolite scheme of this substance is ambiguous: its runs cannot be exported until the scheme is mended.</source>
        <translation>Das Metabolitenschema dieses Wirkstoffs ist mehrdeutig: Seine Läufe können erst exportiert werden, wenn das Schema berichtigt ist.</translation>
    </message>
    <message>
        <source>Unknown substance.</source>
        <translation>Unbekannter Wirkstoff.</translation>
    </message>
</context>
</TS>
