-- Schema of the application database (embedded Firebird 3, dialect 3, UTF8).
-- Shared with the KAVREN shell. Flags are the texts 'YES' and 'NO'; the crop in
-- season is '1st' or '2nd'; days of the year are day numbers (1 = 1 January 1999).
-- Identifiers are allocated by the programs (highest in use plus one, recorded in
-- SysTables), so there are no generators. Relations are not enforced: the program
-- deletes only the rows it names and leaves the rest to the reader's joins.

-- Reference data

CREATE TABLE OrbikCrops (
  CropID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(100),
  Dir_Name VARCHAR(60),
  GanzelmeierID INTEGER,
  DistanceCropBank DOUBLE PRECISION,
  CropNr INTEGER,
  AirBlast VARCHAR(3)
);

CREATE TABLE MeteoStations (
  MeteoStationID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(100)
);

CREATE TABLE HydrologyType (
  HydrologyTypeID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(100)
);

CREATE TABLE WaterLayer (
  WaterLayerID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(100),
  HydrologyTypeID INTEGER,
  Width INTEGER,
  TotalLength INTEGER,
  DistanceBankWater DOUBLE PRECISION
);

CREATE TABLE Locations (
  LocationID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(100),
  Locked VARCHAR(3),
  MeteoStationID INTEGER,
  WaterLayerID INTEGER
);

CREATE TABLE LateralEntryType (
  TypeID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(100)
);

CREATE TABLE OrbikScenarios (
  LocationID INTEGER NOT NULL,
  CropID INTEGER NOT NULL,
  CropNr VARCHAR(3) NOT NULL,
  LocationGroupCode VARCHAR(10),
  LateralEntryTypeID INTEGER,
  EmergenceDate DATE,
  HarvestDate DATE,
  IrrigationUsed VARCHAR(3),
  PRIMARY KEY (LocationID, CropID, CropNr)
);

CREATE TABLE OrbikPrzmApplicationMethods (
  ApplicationMethodID INTEGER NOT NULL PRIMARY KEY,
  Method VARCHAR(50)
);

CREATE TABLE OrbikPrzmCAMTypes (
  CAMTypeID INTEGER NOT NULL PRIMARY KEY,
  Description VARCHAR(100)
);

-- The first row of a method (lowest CAMDefaultID) is its default CAM type and depth.
CREATE TABLE OrbikPrzmApplicationCAMDefaults (
  CAMDefaultID INTEGER NOT NULL PRIMARY KEY,
  ApplicationMethodID INTEGER,
  CAMTypeID INTEGER,
  Depi DOUBLE PRECISION
);

CREATE TABLE OrbikSubstancexCropxLocation (
  SubstanceGUID VARCHAR(64) NOT NULL,
  CropID INTEGER NOT NULL,
  LocationID INTEGER NOT NULL,
  CropNr VARCHAR(3) NOT NULL,
  DefAppMethodID INTEGER,
  DefNumberOfApps INTEGER,
  DefMinIntervalApps INTEGER,
  DefFirstDayYrApp INTEGER,
  DefLastDayYrApp INTEGER,
  DefRate DOUBLE PRECISION,
  PRIMARY KEY (SubstanceGUID, CropID, LocationID, CropNr)
);

-- Read by position: A, B, C, D in the third to sixth column, the hinge distance in the seventh.
CREATE TABLE OrbikRegression (
  GanzelmeierID INTEGER NOT NULL,
  NrOfApplications INTEGER NOT NULL,
  ParamA DOUBLE PRECISION,
  ParamB DOUBLE PRECISION,
  ParamC DOUBLE PRECISION,
  ParamD DOUBLE PRECISION,
  DistanceChange DOUBLE PRECISION,
  PRIMARY KEY (GanzelmeierID, NrOfApplications)
);

CREATE TABLE OrbikDrift (
  NrOfAppl INTEGER NOT NULL PRIMARY KEY,
  DriftPerc INTEGER
);

-- Read by position: the distance text is the second column.
CREATE TABLE OrbikMitigation (
  MitigationID INTEGER NOT NULL PRIMARY KEY,
  MitigationDistance VARCHAR(10)
);

CREATE TABLE CorrectionFactor (
  WaterLayerID INTEGER NOT NULL PRIMARY KEY,
  TEMPERATURE DOUBLE PRECISION,
  TCONS INTEGER
);

-- One row per reference table: its status ('published', 'derived' or
-- 'provisional'), the reference-data version in which its rows last changed
-- (the reference data's version is the highest), for a provisional table what
-- that means for results, and the row count and checksum of its rows, which
-- whatever writes reference rows computes (TReferenceData::WriteChecksums).
CREATE TABLE ReferenceData (
  TableName VARCHAR(63) NOT NULL PRIMARY KEY,
  Status VARCHAR(12) NOT NULL,
  DataVersion INTEGER NOT NULL,
  Meaning VARCHAR(250),
  RowsCount INTEGER,
  CheckSum VARCHAR(64)
);

-- User data

CREATE TABLE Projects (
  ProjectID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(255),
  Description VARCHAR(1000),
  Path VARCHAR(1024),
  CreationDate TIMESTAMP,
  ModificationDate TIMESTAMP,
  Comment VARCHAR(1000),
  Orbik VARCHAR(3),
  Exported VARCHAR(3),
  SingleApp VARCHAR(3),
  -- Counted up by every save of the project or its runs: a save made from an
  -- older load is refused rather than overwriting another user's.
  ChangeCount INTEGER DEFAULT 0 NOT NULL,
  -- The reference-data version of the last export; null before the first.
  ExportedReferenceData INTEGER
);

-- RunID must stay the first column: rows are found by their leading key column.
CREATE TABLE Runs (
  RunID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(255),
  ProjectID INTEGER,
  LocationID INTEGER,
  LateralEntryTypeID INTEGER,
  SubstanceGUID VARCHAR(64),
  SubstanceCheckSum VARCHAR(100),
  CropID INTEGER,
  ApplicationSchemeID INTEGER,
  CreationDate TIMESTAMP,
  ModificationDate TIMESTAMP,
  Selected VARCHAR(3),
  Comment VARCHAR(1000),
  Description VARCHAR(1000),
  Locked VARCHAR(3),
  OrbikCropNr VARCHAR(3),
  OrbikFirstDayYrApp INTEGER,
  OrbikLastDayYrApp INTEGER,
  OrbikMinIntervalApps INTEGER,
  SelectedForExport VARCHAR(3),
  OptTimStp INTEGER,
  TimestepSediment DOUBLE PRECISION,
  TimStpWat DOUBLE PRECISION,
  TimestepHydrology DOUBLE PRECISION,
  OptSimHydrology INTEGER,
  OptLatEntryModel INTEGER,
  OptDelTimPrn INTEGER,
  OptLoadingHourDay INTEGER,
  InitialConcWL DOUBLE PRECISION,
  nrOfHydrologyCurves INTEGER,
  LatEntryFile VARCHAR(255),
  StartDate TIMESTAMP,
  EndDate TIMESTAMP,
  ThicknessSedimentOutput DOUBLE PRECISION,
  StartDistanceEntries DOUBLE PRECISION,
  EndDistanceEntries DOUBLE PRECISION,
  -- The export sets these two for streams only; other runs keep the stored value.
  RatioUpstreamBound DOUBLE PRECISION DEFAULT 0,
  optInputUpstreamBound VARCHAR(3) DEFAULT 'NO',
  RatioInfiltration DOUBLE PRECISION,
  ThicknessSedEroAdded DOUBLE PRECISION,
  FraMetForDraRnfUps DOUBLE PRECISION
);

CREATE TABLE RunStatus (
  RunID INTEGER NOT NULL PRIMARY KEY,
  Incomplete VARCHAR(3),
  Changed VARCHAR(3),
  Ambiguous VARCHAR(3),
  Export VARCHAR(3)
);

-- The library's state of a substance that the status flags of its projects
-- were last computed from; Known null: not computed yet.
CREATE TABLE SubstanceStates (
  SubstanceGUID VARCHAR(64) NOT NULL PRIMARY KEY,
  Known VARCHAR(3),
  Incomplete VARCHAR(3),
  Ambiguous VARCHAR(3),
  CheckSum VARCHAR(100)
);

-- A project whose status rows a save wrote with flags of its own: one row per
-- write, so that saves at once never meet on a row.
CREATE TABLE PendingRunStatus (
  Token VARCHAR(36) NOT NULL PRIMARY KEY,
  ProjectID INTEGER NOT NULL
);

CREATE TABLE ApplicationSchemes (
  ApplicationSchemeID INTEGER NOT NULL PRIMARY KEY,
  Caption VARCHAR(255),
  Locked VARCHAR(3)
);

CREATE TABLE AbsoluteApplications (
  AbsoluteApplicationID INTEGER NOT NULL PRIMARY KEY,
  ApplicationNr SMALLINT,
  ApplicationsSchemeID INTEGER,
  Rate DOUBLE PRECISION,
  DriftPerc DOUBLE PRECISION,
  OrbikPrzmCAMTypeID SMALLINT,
  OrbikPrzmApplicationMethodID INTEGER,
  OrbikPrzmDepi DOUBLE PRECISION
);

CREATE INDEX AbsoluteApplicationsScheme ON AbsoluteApplications (ApplicationsSchemeID);

CREATE TABLE CFMETABOLITEUPSTREAMCATCHMENT (
  CFID INTEGER NOT NULL PRIMARY KEY,
  RUNID INTEGER,
  SUBSTANCEGUID VARCHAR(64),
  CORRECTIONFACTOR DOUBLE PRECISION
);

-- Bookkeeping

CREATE TABLE SysTables (
  TableName VARCHAR(63) NOT NULL PRIMARY KEY,
  HighestID INTEGER
);

-- The last export of each project, by number: recorded in the transaction
-- that commits its rows, with its staged tree and the rows MACRO's database
-- is to get, so that an export interrupted after that commit is finished at
-- the next start. Finished is 'YES' once MACRO's rows and the tree are in place.
CREATE TABLE ExportIntents (
  ProjectID INTEGER NOT NULL PRIMARY KEY,
  Generation INTEGER NOT NULL,
  StagingPath VARCHAR(1024),
  MacroRows BLOB SUB_TYPE BINARY,
  Finished VARCHAR(3)
);

CREATE TABLE SYSDBINFO (
  DBVERSION INTEGER
);

-- Indexes of the store's joins and of its highest-ID lookups (max() reads a
-- descending index from its top). The program adds any of them that an older
-- database file lacks at start-up (TdmPlovaADO::ProvideIndexes): keep the two
-- lists the same.
CREATE INDEX RunsProject ON Runs (ProjectID, RunID);
CREATE INDEX RunsScheme ON Runs (ApplicationSchemeID);
-- The projects of a substance, for the refresh of what changed.
CREATE INDEX RunsSubstance ON Runs (SubstanceGUID);
CREATE INDEX CFUpstreamRun ON CFMETABOLITEUPSTREAMCATCHMENT (RUNID);
CREATE DESCENDING INDEX ProjectsHighestID ON Projects (ProjectID);
CREATE DESCENDING INDEX RunsHighestID ON Runs (RunID);
CREATE DESCENDING INDEX SchemesHighestID ON ApplicationSchemes (ApplicationSchemeID);
CREATE DESCENDING INDEX ApplicationsHighestID ON AbsoluteApplications (AbsoluteApplicationID);
CREATE DESCENDING INDEX CFUpstreamHighestID ON CFMETABOLITEUPSTREAMCATCHMENT (CFID);
-- Project names are unique regardless of case: the lookup by name.
CREATE INDEX ProjectsCaption ON Projects COMPUTED BY (UPPER(Caption));
