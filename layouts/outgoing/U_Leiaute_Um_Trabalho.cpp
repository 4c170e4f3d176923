#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"

#include "core/ReservaNumeroNota.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/sys/Settings.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/WrapText.h"

#include <optional>

namespace kaldo::leiaute {

using namespace vcl;

struct TNotaDoTrabalho::Trabalho {
    std::optional<TReservaNumeroNota> reserva;
    TDatabase* db = nullptr;
    bool transacao = false;

    void Desfaz() {
        if (reserva) reserva->Desfaz();
        if (transacao && db->InTransaction()) db->Rollback();
        transacao = false;
    }
};

namespace {

QString TextoSimples(double numero) { return QString::number(static_cast<long long>(numero)); }

} // namespace

QString DocumentoCliente(const QString& cgc, const QString& tipoPessoa) {
    if (tipoPessoa == QLatin1String("J"))
        return cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
    return cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
}

QString InscricaoFormatada(TDataSet* nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG#4492*/ KALDO.formata_rg_inscricao(CAST(:inscricao AS text),"
                                   " CAST(:tipo_pessoa AS text), CAST(:uf AS text)) INSCRICAO_ESTADUAL_CLIENTE"));
    q.ParamByName(QStringLiteral("inscricao")).SetAsString(Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    q.ParamByName(QStringLiteral("tipo_pessoa")).SetAsString(Txt(nota, "TIPO_PESSOA"));
    q.ParamByName(QStringLiteral("uf")).SetAsString(Txt(nota, "UF_CLIENTE"));
    q.Open();
    return Txt(&q, "INSCRICAO_ESTADUAL_CLIENTE");
}

QString HoraServidor() { return FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()).left(5); }

QStringList QuebraObservacao(const QString& texto, int largura) {
    const QString quebrado = WrapText(JuntaLinhas(texto), QStringLiteral("\r\n"), QStringLiteral(" \t"), largura);
    return quebrado.split(QStringLiteral("\r\n"));
}

void AbreItens(TF_Nota_Faturada& f, const QString& calculo) {
    TQuery* item = f.Q_Item_Nota;
    item->Close();
    if (calculo == QLatin1String("METODO_E")) {
        item->SQL().Clear();
        item->SQL().SetText(f.Q_Item_Nota_MetodoC->SQL().Text());
    }
    item->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetAsFloat(Num(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    item->First();
}

int LinhaObservacaoCorpo(int linhas, int base) {
    // Ten rows take the first line too, right below where the items end.
    if (linhas <= 10) return base;
    return linhas <= 12 ? base + 1 : base + 2;
}

QString Declaracao(double empresa, double categoria, int n) {
    QString chave;
    if (empresa == 1 && categoria < 210) chave = QStringLiteral("DeclaracaoAbateEmpresa1Linha%1");
    else if (empresa == 2) chave = QStringLiteral("DeclaracaoAbateEmpresa2Linha%1");
    else return {};
    return ReadSetting(kChaveLeiautes, chave.arg(n));
}

QString NumeroSeisDigitos(double numero) {
    const QString texto = TextoSimples(numero);
    return texto.size() > 6 ? texto.right(6) : FormatFloat(QStringLiteral("000000"), numero);
}

TNotaDoTrabalho::TNotaDoTrabalho(TF_Nota_Faturada& form, bool saltaZeros)
    : f_(form), t_(std::make_unique<Trabalho>()) {
    TQuery* q = f_.Q_Imprime_Nota;
    TDatabase& db = *q->Database();
    t_->db = &db;
    if (f_.controla_formulario == 0) {
        if (q->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("I")) {
            // A printed note keeps its fiscal number; a second one would lose the first.
            reimpressao_ = true;
            numero_ = q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
        } else {
            t_->reserva.emplace(db, q->FieldByName(QStringLiteral("Codigo_Empresa"))->AsInteger());
            numero_ = static_cast<double>(t_->reserva->Reserva());
            const QString texto = TextoSimples(numero_);
            if (saltaZeros && texto.size() > 6 && texto.right(6).toLongLong() == 0) numero_ += 1;
        }
        f_.numero_nota_inicial = numero_;
    } else {
        numero_ = f_.numero_nota_inicial;
        if (!db.InTransaction()) {
            db.StartTransaction();
            t_->transacao = true;
        }
    }
}

TNotaDoTrabalho::~TNotaDoTrabalho() {
    try {
        t_->Desfaz();
    } catch (...) {
        // The connection is gone: the server ends the transaction.
    }
}

void TNotaDoTrabalho::Grava() {
    if (reimpressao_) {
        t_->Desfaz();
        return;
    }
    TQuery* q = f_.Q_Imprime_Nota;
    TQuery* a = f_.Q_Atualiza_Nota;
    a->Close();
    a->ParamByName(QStringLiteral("nota")).SetAsFloat(numero_);
    a->ParamByName(QStringLiteral("empresa")).SetAsFloat(q->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
    a->ParamByName(QStringLiteral("sequencial_pedido"))
        .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_pedido"))->AsFloat());
    a->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
    a->Open();
    a->Close();
    if (t_->reserva) t_->reserva->Confirma();
    if (t_->transacao && t_->db->InTransaction()) t_->db->Commit();
    t_->transacao = false;
    t_->reserva.reset();
    if (f_.controla_formulario > 0) f_.numero_nota_inicial += 1;
}

} // namespace kaldo::leiaute
