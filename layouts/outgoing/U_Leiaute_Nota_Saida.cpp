/*
 * Formats fields and prints body text for outgoing invoices, and drives the run that ties each
 * note's pages to its database work. A layout calls SelecionaChaveZero, then Executa, which opens
 * a job, settles the number, calls the layout's callback and writes the note back or undoes it
 * before the job closes. Inside the callback the layout moves a TCorpo down the page, and on
 * multi-page layouts Avanca hands over to TContinuacao for the break. The current note's Nota
 * lives on Executa's stack and is reached through nota_, so that Recusa can undo it.
 */
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"

#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Dialogs.h"

#include <memory>
#include <optional>

namespace kaldo::leiaute {

using namespace vcl;

QString EspacosEsquerda(const QString& texto, int tamanho) {
    return QString(std::max<qsizetype>(0, tamanho - texto.size()), QLatin1Char(' ')) + texto;
}

// Slices fixed positions, so cgc must hold bare digits: "12345678000190" with "J" gives
// 12.345.678/0001-90. A short value still gets all its separators.
QString NumeroFiscal(const QString& cgc, const QString& tipoPessoa) {
    if (tipoPessoa == QLatin1String("E")) return QStringLiteral("00.000.000/0000-00");
    if (tipoPessoa == QLatin1String("J"))
        return cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
    return cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
}

QString Cfop(const QString& codigo) {
    const QString c = codigo.trimmed();
    return c.left(1) + u'.' + c.mid(1, 15);
}

QString Data(TDataSet* ds, const char* campo) {
    TField* f = ds->FieldByName(QString::fromLatin1(campo));
    return f->IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime());
}

bool SuframaValida(TDataSet* nota) {
    if (nota->FieldByName(QStringLiteral("VALIDA_SUFRAMA"))->AsFloat() == 0) return false;
    if (nota->FieldByName(QStringLiteral("SUFRAMA"))->AsString().trimmed().isEmpty()) return false;
    TField* validade = nota->FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
    TField* emissao = nota->FieldByName(QStringLiteral("DATA_EMISSAO"));
    // Both dates must be filled. An issue date equal to the validity date still counts as valid.
    return !validade->IsNull() && !emissao->IsNull() && emissao->AsDateTime() <= validade->AsDateTime();
}

QString NomeProdutor(double codigoEmpresa, const QString& razaoSocial, bool terceiroNome) {
    QString nome;
    if (codigoEmpresa == 2) nome = ReadSetting(kChaveLeiautes, QStringLiteral("ProdutorEmpresa2"));
    else if (codigoEmpresa == 6) nome = ReadSetting(kChaveLeiautes, QStringLiteral("ProdutorEmpresa6"));
    else if (codigoEmpresa == 9 && terceiroNome) nome = ReadSetting(kChaveLeiautes, QStringLiteral("ProdutorEmpresa9"));
    return nome.trimmed().isEmpty() ? razaoSocial : nome;
}

QString Texto(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsString(); }

double Valor(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsFloat(); }

QString Dinheiro(double valor) { return FormatFloat(QStringLiteral("###,###,##0.00"), valor); }

std::unique_ptr<TQuery> NovaConsulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// With largura 60, a joined text of 130 characters prints as pieces of 60, 60 and 10; what lies
// past the third piece is not printed. The line and count go up directly and not through Avanca,
// so no page break comes between pieces. On return corpo.linha is the line after the last piece.
void ImprimeObservacao(TRDprint& rd, TCorpo& corpo, const QString& texto, int largura, int coluna) {
    const QString linha = JuntaLinhas(texto);
    for (int i = 0; i < 3; ++i) {
        const QString pedaco = linha.mid(i * largura, largura);
        if (pedaco.isEmpty()) continue;
        rd.Imp(corpo.linha, coluna, pedaco);
        ++corpo.linha;
        ++corpo.contador;
    }
}

// On return corpo.linha is still the line of the last piece, unlike in ImprimeObservacao, so the
// caller advances before printing more. "A\r\nB" prints A, advances once and prints B.
void ImprimeObservacaoCorpo(TRDprint& rd, TCorpo& corpo, const QString& texto, int coluna) {
    QString resto = RemoveAcentosImpressao(texto);
    if (!resto.contains(u'\r')) {
        // Line feeds alone would print pieces on rows the body does not count.
        rd.Imp(corpo.linha, coluna, resto.remove(u'\n'));
        return;
    }
    while (!resto.isEmpty()) {
        const qsizetype cr = resto.indexOf(u'\r');
        if (cr < 0) {
            // The line feed after the last carriage return goes too, or the
            // last line would print one line lower.
            rd.Imp(corpo.linha, coluna, resto.remove(u'\n'));
            return;
        }
        QString parte = resto.left(cr);
        parte.remove(u'\n');
        rd.Imp(corpo.linha, coluna, parte);
        resto = resto.mid(cr + 1);
        corpo.Avanca();
    }
}

void TCorpo::Avanca() {
    ++linha;
    ++contador;
    if (continuacao) continuacao->VerificaQuebraPagina(*this);
}

void TContinuacao::VerificaQuebraPagina(TCorpo& corpo) {
    if (corpo.contador > limite) Quebra(corpo);
}

void TContinuacao::Quebra(TCorpo& corpo) {
    // Formatted once, so both carry lines show the same amount. A row goes into Soma only after
    // its line is placed, or the carry would include a row that prints on the next page.
    const QString total = FormatFloat(QStringLiteral("##,###,##0.00"), transportado.ToDouble());
    rd->Imp(corpo.linha, coluna, transportar + total);
    for (const TCampoAsterisco& a : asteriscos) rd->Imp(a.linha, a.coluna, a.texto);
    rd->Novapagina();
    ++paginas;
    cabecalho(corpo);
    ++corpo.linha;
    rd->Imp(corpo.linha, coluna, transporte + total);
    // The brought-forward line counts as 1 and the pending body line as 2, so with limite 25 a
    // continued page takes 24 body lines before the count reaches 26 and breaks again.
    corpo.contador = 2;
    ++corpo.linha;
}

// The note's database work: under the number reservation in mode 0, in a
// transaction of its own otherwise; rolled back unless confirmed.
struct TExecucaoNotas::Nota {
    std::optional<TReservaNumeroNota> reserva;
    TDatabase* db = nullptr;
    bool transacao = false;

    // transacao records ownership: a transaction that was already active is neither committed nor
    // rolled back through this flag.
    void Inicia(TDatabase& base) {
        db = &base;
        if (!db->InTransaction()) {
            db->StartTransaction();
            transacao = true;
        }
    }
    void Confirma() {
        if (reserva) reserva->Confirma();
        if (transacao && db->InTransaction()) db->Commit();
        // Cleared because the destructor calls Desfaz even after Confirma, and must not roll back
        // a later transaction on the same connection.
        transacao = false;
    }
    void Desfaz() {
        if (reserva) reserva->Desfaz();
        if (transacao && db->InTransaction()) db->Rollback();
        transacao = false;
    }
    ~Nota() {
        try {
            Desfaz();
        } catch (...) {
            // The connection is gone: the server ends the transaction.
        }
    }
};

TExecucaoNotas::TExecucaoNotas(TF_Nota_Faturada& form, TRDprint& rd, bool setupSemEfeito)
    : f_(form), rd_(rd), setupSemEfeito_(setupSemEfeito) {}

TExecucaoNotas::~TExecucaoNotas() {
    // A job left open by an error is dropped, never half-printed.
    if (rd_.Aberto()) rd_.Descarta();
}

void TExecucaoNotas::SelecionaChaveZero() {
    TQuery* q = f_.Q_Imprime_Nota;
    q->Close();
    q->SQL().Clear();
    // sql_impressao has to end inside a WHERE clause, since the next piece starts with AND.
    q->SQL().SetText(f_.sql_impressao);
    q->SQL().Add(QStringLiteral(
        "AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)"));
    q->SQL().Add(QStringLiteral("ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    q->Open();
    q->First();
}

void TExecucaoNotas::Executa(const std::function<void(double numero)>& compoe) {
    TQuery* q = f_.Q_Imprime_Nota;
    TDatabase& db = *q->Database();
    while (!q->Eof()) {
        rd_.Abrir();
        // A refused set-up ends the run before any number is taken or written.
        if (!rd_.Setup() && !setupSemEfeito_) {
            rd_.Descarta();
            Abort();
        }
        const bool preview = rd_.OpcoesPreview.Preview;
        rd_.OpcoesPreview.BotaoImprimir = preview ? Inativo : Ativo;
        reimpressao_ = q->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("I");
        Nota nota;
        // Points at a local of this turn of the loop, so it is cleared on both ways out: after the
        // write-back and in the catch.
        nota_ = &nota;
        double numero = f_.numero_nota_inicial;
        // In mode 0 a reprint holds neither a reservation nor a transaction. The other modes print
        // the screen's number and run in a plain transaction, reprints included.
        if (f_.controla_formulario == 0) {
            if (reimpressao_) {
                // A reprint keeps its fiscal number and touches no title or sequence.
                numero = q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
            } else {
                nota.reserva.emplace(db, q->FieldByName(QStringLiteral("Codigo_Empresa"))->AsInteger());
                numero = static_cast<double>(nota.reserva->Reserva());
            }
            f_.numero_nota_inicial = numero;
        } else {
            nota.Inicia(db);
        }
        try {
            compoe(numero);
        } catch (...) {
            nota_ = nullptr;
            throw;
        }
        // compoe may already have changed titles through RenumeraTitulos, so a preview or a
        // reprint has to roll back and not merely skip the update.
        const bool grava = !preview && !reimpressao_;
        if (grava) {
            TQuery* a = f_.Q_Atualiza_NotaC;
            a->Close();
            a->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
            a->ParamByName(QStringLiteral("empresa")).SetAsFloat(q->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
            a->ParamByName(QStringLiteral("sequencial_pedido"))
                .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_pedido"))->AsFloat());
            a->ParamByName(QStringLiteral("sequencial_nota_saida"))
                .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
            a->ParamByName(QStringLiteral("serie")).SetAsString(q->FieldByName(QStringLiteral("serie_categoria"))->AsString());
            a->ParamByName(QStringLiteral("especie"))
                .SetAsString(q->FieldByName(QStringLiteral("especie_categoria"))->AsString());
            a->Open();
            a->Close();
            nota.Confirma();
            // The counter moves only after Confirma: from 500, two written notes take 500 and 501
            // and leave 502.
            if (f_.controla_formulario > 0) f_.numero_nota_inicial += 1;
        } else {
            nota.Desfaz();
        }
        nota_ = nullptr;
        q->Next();
        // Only now, with the note's transaction ended, the job goes out (or is shown).
        rd_.Fechar();
    }
    q->Close();
}

// Belongs inside compoe, where Executa holds the note's transaction. In modes other than 0 a
// reprint also runs the update, and Executa rolls it back afterwards.
void TExecucaoNotas::RenumeraTitulos(double numero) {
    if (reimpressao_ && f_.controla_formulario == 0) return;
    TQuery* q = f_.Q_Imprime_Nota;
    TQuery* t = f_.Q_Atualiza_Titulo;
    t->Close();
    t->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
    t->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(q->FieldByName(QStringLiteral("sequencial_pedido"))->AsFloat());
    t->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
    t->Open();
    t->Close();
}

void TExecucaoNotas::Recusa(const QString& mensagem) {
    // Undone before the dialog, so that no database work waits on the user's answer. Abort then
    // leaves compoe by an exception, and Executa's catch clears nota_.
    if (nota_) nota_->Desfaz();
    rd_.Descarta();
    MessageDlg(mensagem, mtInformation, mbOKOnly);
    Abort();
}

} // namespace kaldo::leiaute
