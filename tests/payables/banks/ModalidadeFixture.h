// The payment-modality screen under test: the payables browse held hidden on
// one title (company 7520 of the titles fixture), the title's payment rows
// (kept by the browse's title detail) and the screen over them.
// Rows of their own: paying banks, supplier 7530 with its account and PIX key,
// titles 753001 (of supplier 7530) and 753002 (with favoured party 7524).
#pragma once

#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/TituloPagarFixture.h"

#include "platform/db/db.h"

#include <memory>

namespace kaldo::test {

inline const char* const kLimpaModalidade[] = {
    "DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar BETWEEN 753000 AND 753099",
    "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 753000 AND 753099",
    "DELETE FROM kaldo_fin.codigo_pagamento_banco WHERE codigo_banco IN (41, 422, 637, 756)",
    "DELETE FROM kaldo_fin.banco WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756, 999)",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7530",
};

inline const char* const kDadosModalidade[] = {
    "INSERT INTO kaldo_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES"
    " (1, 'Banco do Brasil', 'CNAB 240', 'S'), (33, 'Santander', 'CNAB 240', 'S'), (41, 'Banrisul', 'CNAB 240', 'S'),"
    " (237, 'Bradesco', 'CNAB 240', 'S'), (341, 'Itaú', 'CNAB 240', 'S'), (356, 'Banco Real', 'CNAB 240', 'S'), (399, 'HSBC', 'PAGFOR', 'S'),"
    " (409, 'Unibanco', 'CNAB 240', 'S'), (422, 'Safra', 'CNAB 240', 'S'), (637, 'Sofisa', 'CNAB 240', 'S'),"
    " (745, 'Citibank', 'CNAB 240', 'S'),"
    " (756, 'Sicoob', 'CNAB 240', 'S'), (999, 'Banco Sem Página', NULL, NULL)",
    "INSERT INTO kaldo_fin.codigo_pagamento_banco (lista, codigo_banco, codigo, descricao, tipo, enviar_observacao) VALUES"
    " ('M', 41, '01', 'Crédito em Conta Corrente', 'CC', 0), ('M', 41, '45', 'Transferências via PIX', 'PX', 0),"
    " ('M', 756, '01', 'Crédito em Conta', 'CC', 0), ('F', 41, '20', 'Pagamento Fornecedores', NULL, NULL),"
    " ('T', 41, '00005', 'Crédito em Conta', NULL, NULL), ('C', 41, '001', 'Pagamento a Fornecedores', NULL, NULL)",
    "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, codigo_indice) VALUES"
    " (7530, 'Pagadora Local', '12345678000195', 'J', 1)",
    "UPDATE kaldo_mat.fornecedor SET cgc = '11144477735', tipo_pessoa = 'F', codigo_banco = 341, codigo_agencia = '1234',"
    " digito_agencia = '5', conta_corrente_fornecedor = '98765', digito_conta_corrente = '4', tipo_conta = '2', tipo_chave = '02',"
    " chave_pix = 'fornecedor@exemplo.com.br' WHERE codigo_fornecedor = 7520",
    "UPDATE kaldo_mat.fornecedor SET cgc = '12345678000195', tipo_pessoa = 'J' WHERE codigo_fornecedor = 7524",
};

class ModalidadeTest : public TituloPagarTest {
protected:
    void InsertRows() override {
        TituloPagarTest::InsertRows();
        for (const char* s : kLimpaModalidade) Run(Q(s));
        for (const char* s : kDadosModalidade) Run(Q(s));
        Grava(Titulo{753001, 7520, 10, 1000});
        Grava(Titulo{753002, 7520, 10, 500});
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET observacao_pagfor = 'PAGAR VIA TED', finalidade_doc = '1'"
              " WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET codigo_favorecido = 7524 WHERE sequencial_titulo_pagar = 753002"));
    }
    // The browse (with its title detail and the rows) and then the screen.
    TF_Titulo_Pagar* CreateScreen() override {
        browse_.reset(vcl::CreateForm<TF_Titulo_Pagar>(vcl::Application));
        F_Titulo_Pagar = browse_.get();
        tela = vcl::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(vcl::Application);
        F_Titulo_Pagar_Detalhe_Modalidade = tela;
        return browse_.release();
    }
    void TearDown() override {
        if (tela) tela->Free();
        tela = nullptr;
        if (form) form->Free();
        form = nullptr;
        F_Titulo_Pagar = nullptr;
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpaModalidade) Run(Q(s));
        TituloPagarTest::TearDown();
    }

    // The browse on title `chave` and its payments opened.
    void AbreTitulo(double chave) {
        Abre(chave);
        F_Titulo_Pagar_Detalhe->AbreModalidades();
    }
    // One stored payment of a title, with the given columns.
    void Pagamento(int id, int titulo, int banco, const char* modalidade, const QString& extra = QString(),
                   const QString& valores = QString()) {
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                           " codigo_banco_modalidade, modalidade_pagamento, valor%1) VALUES (%2, %3, %4, '%5', 100%6)")
                .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                .arg(id)
                .arg(titulo)
                .arg(banco)
                .arg(QString::fromLatin1(modalidade))
                .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    vcl::TQuery* Linha() { return F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade; }

    // Shows the current payment for change (or a new one) and runs `olha`
    // while the screen is up; the screen is then left without saving.
    void Mostra(const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& olha, bool novo = false) {
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            olha(f);
            if (f.MainTable->State() != vcl::dsBrowse) f.MainTable->Cancel();
            f.Close();
        });
        if (novo) tela->NovoRegistro(Linha());
        else tela->AlteraRegistro(Linha());
    }

    TF_Titulo_Pagar_Detalhe_Modalidade* tela = nullptr;
    std::unique_ptr<TF_Titulo_Pagar> browse_;
};

} // namespace kaldo::test
