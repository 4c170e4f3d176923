// Umbrella header of the database layer (the table model is in DataSetModel.h).
//
//   TDatabase db;                                 // one per session, found by name
//   db.SetDatabaseName("Data_Base");
//   db.SetHandle(hostConn);                       // borrowed: never closed, no AfterConnect
//   // or: db.SetParams({"SERVER NAME=host:5432/base", "USER NAME=u", "PASSWORD=p"}); db.Open();
//
//   TQuery q;                                     // statements name their database
//   q.SetDatabaseName("data_base");
//   q.SQL().Add("select CODIGO, NOME from T where CODIGO = :CODIGO");
//   q.ParamByName("codigo").SetAsFloat(12);       // numbers as numeric, text untyped, '' as NULL
//   q.Open();                                     // all rows fetched, decoded when read
//   for (q.First(); !q.Eof(); q.Next()) q.FieldByName("NOME")->AsString();
//
//   q.SetCachedUpdates(true); q.SetUpdateObject(&upd);   // upd: Insert/Modify/DeleteSQL with :F, :OLD_F
//   q.Edit(); q.FieldByName("NOME")->SetAsString("x"); q.Post();
//   db.StartTransaction();                        // statements now run under savepoints
//   q.ApplyUpdates(); db.Commit(); q.CommitUpdates();
//
//   { TTransaction t(&db); ...; t.Commit(); }    // rolled back when left before Commit
//   { TPeekScope p(q, row); ... }                 // fields read visible row `row` meanwhile
//
//   db.CommitPoint();                             // the COMMIT of a server block
//   db.LockTable("LOCK TABLE ... IN EXCLUSIVE MODE");   // opens a transaction when none is
#pragma once
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#include "platform/db/MemTable.h"
#include "platform/db/SqlLike.h"
