// The number of an outgoing note, reserved for the note's whole print run.
// Every layout that numbers notes (and the invoiced-notes screen's own
// numbering) takes its number here:
//
//   TReservaNumeroNota reserva(*db, codigoEmpresa);
//   const long long nota = reserva.Reserva();   // lock, max + 1
//   ... compose; the after-print statements run inside the reservation ...
//   if (preview or refused) reserva.Desfaz(); else reserva.Confirma();
//   ... only now messages, the preview window, Fechar ...
//
// One transaction per note: the exclusive lock of the sequence table is taken
// with the number and held until the write-back commits, so two workstations
// never print one number. Inside a transaction the caller already had, the
// reservation is a savepoint: Desfaz goes back to it, Confirma commits the
// whole transaction (the caller's work with it) and opens the next one.
// It is ended, one way or the other, before any dialog is shown, so no
// workstation waits on another's dialog; going out of scope undoes it.
#pragma once

#include <QString>

namespace vcl {
class TDatabase;
}

namespace kaldo {

class TReservaNumeroNota {
public:
    TReservaNumeroNota(vcl::TDatabase& db, long long codigoEmpresa);
    ~TReservaNumeroNota();
    TReservaNumeroNota(const TReservaNumeroNota&) = delete;
    TReservaNumeroNota& operator=(const TReservaNumeroNota&) = delete;

    // The company's greatest SEQUENCIA_NOTA plus one, under the lock. A
    // company without a sequence row: the reservation is undone, the message
    // naming the company is shown and the silent abort raised (no number 0).
    // `saltaZeros`: a number of seven or more digits whose last six are zeros
    // is skipped to the next, so no form that prints six digits reads "000000".
    // `marcador`: the calling layout's program comment ("/*PRG# 4453*/"),
    // written after the read's SELECT; a layout without one passes none.
    long long Reserva(bool saltaZeros = false, const QString& marcador = QString());
    // The same lock and transaction with a layout's own read of the next
    // number in place of the sequence's: `sqlProxima` binds :codigo_empresa
    // and returns the number in its first column. A null one undoes the
    // reservation and gives 0; the caller says why and stops.
    long long ReservaPela(const QString& sqlProxima);
    static long long SaltaZeros(long long numero);
    // Commits the note's work (the write-back sets the sequence row).
    void Confirma();
    // Rolls the note's work back (preview, refused note, error).
    void Desfaz();

    bool Ativa() const { return ativa_; }
    long long Numero() const { return numero_; }
    long long CodigoEmpresa() const { return empresa_; }
    // Whether it runs inside a transaction of the caller's.
    bool DentroDeTransacao() const { return savepoint_; }

private:
    // Starts the transaction and takes the lock; the read's value, or
    // false (the reservation undone) for a null one.
    bool Le(const QString& sql, const QString& parametro, long long& proxima);

    vcl::TDatabase& db_;
    long long empresa_;
    long long numero_ = 0;
    bool ativa_ = false;
    bool savepoint_ = false;
};

} // namespace kaldo
